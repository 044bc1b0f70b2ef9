#pragma once

#include <string>
#include <vector>

class CDialog;
struct CDataExchange;

// Drop-down lists of a dialog, whose choices the program gives when the
// dialog opens (the accounts a file holds, the formats a file can be read in).

// The list nIDC offers these texts (Windows-1252), in this order, in place of
// what it offered.
void FillDlgList(CDialog& dialog, unsigned nIDC, const std::vector<std::string>& texts);
// The position of the text chosen in list nIDC; -1 when none is.
void DDX_CBIndex(CDataExchange* pDX, unsigned nIDC, int& value);
