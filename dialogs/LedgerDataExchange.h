#pragma once

#include "platform/ui/dialog/CDataExchange.h"

class ADate;
class AMoney;
class CDialog;

// Data exchange of the ledger's values with edit controls. Opening shows the
// value's display text; OK reads at most the first 1023 characters typed.
// An edit that still holds the amount's display text keeps the amount as it
// is, as that text need not read back as it under every regional setting.
// A date keeps the fields the text does not supply and is never refused; an
// amount past the range is refused with a message, the focus back in its
// field and the value left as it was, never stored as the nearest end.
void DDX_Money(CDataExchange* pDX, unsigned nIDC, AMoney& value);
void DDX_Date(CDataExchange* pDX, unsigned nIDC, ADate& value);
// Whether DDX_Money would take what the edit holds without refusing it.
bool IsMoneyInRange(const CDialog& dialog, unsigned nIDC);
