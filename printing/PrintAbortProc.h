#pragma once

class CDC;

// Set by the status window's Cancel button, cleared by each job as it
// starts; the abort procedure reads it.
extern bool g_bCancelPrinting;

// Called by the printer context between pages: handles the application's
// waiting events (painting, the status window's Cancel) and answers whether
// the job goes on. It stops once Cancel was pressed, the application is to
// quit or SIGTERM came.
bool PrintAbortProc(CDC* pDC, int nCode);
