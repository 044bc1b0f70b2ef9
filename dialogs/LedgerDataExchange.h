#pragma once

#include "platform/ui/dialog/CDataExchange.h"

class ADate;
class AMoney;

// Data exchange of the ledger's values with edit controls. Opening shows the
// value's display text; OK reads at most the first 1023 characters typed.
// Neither refuses any text: every text gives an amount, and a date keeps the
// fields the text does not supply.
void DDX_Money(CDataExchange* pDX, unsigned nIDC, AMoney& value);
void DDX_Date(CDataExchange* pDX, unsigned nIDC, ADate& value);
