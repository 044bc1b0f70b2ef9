#pragma once

#include "platform/ui/CDialogTemplate.h"

// Template 104: the splash window.
const CDialogTemplate& SplashTemplate();
