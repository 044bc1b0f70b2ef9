#pragma once

#include "platform/ui/window/CAccelerator.h"

#include <span>

// The main window's keys (resource 2).
std::span<const CAccelerator> MainAccelerators();
