#pragma once

#include "platform/ui/CDialogTemplate.h"

// Template 101: the entry dialog.
const CDialogTemplate& EntryTemplate();
