#pragma once

#include "platform/ui/CMenuItemTemplate.h"

// The main window's menu bar (resource 2).
const CMenuItemTemplate& MainMenu();
