#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Template 103: how a file is imported, once it is chosen.
const CDialogTemplate& ImportTemplate();
// Template 105: which of a file's accounts is imported.
const CDialogTemplate& ImportAccountTemplate();
// Template 106: the order a file's dates are read in.
const CDialogTemplate& ImportDatesTemplate();
