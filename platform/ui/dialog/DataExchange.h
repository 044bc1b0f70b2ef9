#pragma once

#include "platform/ui/dialog/CDataExchange.h"

#include <string>

// The exchanges between a dialog's controls and its members, each one way
// or the other as the exchange says.

// The edit's whole text and a string member.
void DDX_Text(CDataExchange* pDX, unsigned nIDC, std::string& value);
// The position of the checked button in the radio group that starts with
// nIDC; -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, unsigned nIDC, int& value);
