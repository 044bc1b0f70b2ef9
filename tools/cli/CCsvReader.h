#pragma once

#include <string_view>

class CImportBatch;

// Reads CSV as CCsvWriter writes it, and as spreadsheets save it: fields in
// double quotes (with "" for a quote, and line breaks inside), CRLF or LF line
// ends, a UTF-8 byte-order mark, blank lines, empty columns after the fifth.
// The first row must be the header Code,Date,Memo,Debit,Credit.
class CCsvReader {
public:
    static void Read(std::string_view text, CImportBatch& batch);
};
