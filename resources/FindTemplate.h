#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Template 102: the Find dialog.
const CDialogTemplate& FindTemplate();
