#pragma once

#include "platform/ui/docview/CMenuItemTemplate.h"

// The main window's menu bar (resource 2).
const CMenuItemTemplate& MainMenu();
