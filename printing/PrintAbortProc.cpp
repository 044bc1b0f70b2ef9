/*
 * Folds a SIGTERM into the Cancel flag, then pumps waiting events and turns the flag into the
 * go-on answer.
 */
#include "printing/PrintAbortProc.h"

#include "platform/ui/window/CMessagePump.h"
#include "printing/CTerminationGuard.h"

bool g_bCancelPrinting = false;

bool PrintAbortProc(CDC*, int)
{
    if (CTerminationGuard::Requested())
        g_bCancelPrinting = true;
    if (!g_bCancelPrinting && !CMessagePump::PumpWaitingMessages())
        return false;
    // Read again here because Cancel may have been pressed during the pumping.
    return !g_bCancelPrinting;
}
