#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Template 101: the entry dialog.
const CDialogTemplate& EntryTemplate();
