#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Control ids of template 1538 that are the program's own; the others are
// the print dialog's standard controls (platform/ui/print/CPrintDialog.h).
constexpr unsigned IDC_PRINT_FROM = 112;
constexpr unsigned IDC_PRINT_TO = 113;

// Template 1538: the Print dialog with All, Selection and Dates.
const CDialogTemplate& PrintTemplate();
