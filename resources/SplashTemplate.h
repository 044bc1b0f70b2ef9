#pragma once

#include "platform/ui/dialog/CDialogTemplate.h"

// Template 104: the splash window.
const CDialogTemplate& SplashTemplate();
