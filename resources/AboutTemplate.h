#pragma once

#include "platform/ui/CDialogTemplate.h"

// Template 100: the About box.
const CDialogTemplate& AboutTemplate();
