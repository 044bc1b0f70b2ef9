#pragma once

#include "interchange/import/CImportOptions.h"

#include <string_view>

class CImportBatch;

// Reads CSV as CCsvWriter writes it, as spreadsheets save it and as other
// finance programs export it: fields in double quotes (with "" for a quote,
// and line breaks inside), ",", ";" or tab between them (CCsvRecord), CRLF,
// LF or CR line ends, a UTF-8 byte-order mark, blank lines, empty columns at the
// end. The first row is the header, which says what each column holds
// (CCsvColumns); dates are read in one order for the whole file (CDateOrder).
class CCsvReader {
public:
    static void Read(std::string_view text, CImportBatch& batch, const CImportOptions& options = {});
};
