#pragma once

#include "interchange/ofx/COfxStatement.h"

#include <string>

// A text field of an OFX statement as the ledger keeps it: entities
// (&amp; and the others XML knows, &#NNN; and &#xHH;) replaced, then read in
// the statement's encoding and made Windows-1252. Text the encoding does not
// allow is refused rather than guessed at, and so is a NUL, which no name holds.
class COfxText {
public:
    // text is the value as it stands when that needs no change, else the
    // change made in room; on failure what is wrong, to follow the field's name.
    static const char* ToProgramText(std::string_view value, bool cdata, COfxStatement::EEncoding encoding,
                                     std::string& room, std::string_view& text);
};
