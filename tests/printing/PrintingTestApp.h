#pragma once

// The Qt application the printing tests need for printers, fonts and
// widgets; made on the first call, kept for the process.
void PrintingTestApp();
