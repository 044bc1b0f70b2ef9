#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// The lines of template 30722 that the print job fills.
constexpr unsigned IDC_PRINT_DOCNAME = 201;
constexpr unsigned IDC_PRINT_PRINTERNAME = 202;
constexpr unsigned IDC_PRINT_PORTNAME = 203;
constexpr unsigned IDC_PRINT_PAGENUM = 204;

// Template 30722: the window that shows a running print job with its Cancel
// button.
const CDialogTemplate& PrintStatusTemplate();
