#pragma once

// The program icon (resource 2), as XPM image data.
const char* const* ProgramIcon();
