#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Template 100: the About box.
const CDialogTemplate& AboutTemplate();
