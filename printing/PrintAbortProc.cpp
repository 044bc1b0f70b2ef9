#include "printing/PrintAbortProc.h"

#include "platform/ui/window/CMessagePump.h"

bool g_bCancelPrinting = false;

bool PrintAbortProc(CDC*, int)
{
    if (!g_bCancelPrinting && !CMessagePump::PumpWaitingMessages())
        return false;
    return !g_bCancelPrinting;
}
