/*
 * Ties the main window's life to the splash and the panes: the splash appears once the window
 * exists, and goes before the base class destroys the window. Closing may stop to ask about the
 * clipboard. The menu and accelerator table reach the base class through overrides.
 */
#include "shell/CLedgerFrame.h"

#include "resources/MainAccelerators.h"
#include "resources/MainMenu.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/CLedgerApp.h"
#include "platform/ui/desktop/CClipboard.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"

int CLedgerFrame::OnCreate(CCreateContext* pContext)
{
    if (CFrameWnd::OnCreate(pContext) == -1)
        return -1;
    // With an application of any other class the cast gives null and no splash is shown; creation
    // still succeeds.
    if (auto* app = dynamic_cast<CLedgerApp*>(CWinApp::GetApp()))
        app->ShowSplash(this);
    return 0;
}

void CLedgerFrame::OnDestroy()
{
    if (auto* app = dynamic_cast<CLedgerApp*>(CWinApp::GetApp()))
        app->EndSplash();
    CFrameWnd::OnDestroy();
}

void CLedgerFrame::OnClose()
{
    if (CClipboard::HoldsOnlyCopy() && !CClipboard::IsKeptAfterExit()) {
        const CWinApp* app = CWinApp::GetApp();
        // Any answer but OK returns before the base class OnClose runs.
        if (CMessageBox::Show(this, LoadResourceString(IDS_CLIPBOARD_ONLY_COPY).value_or(""),
                              app ? app->m_strAppTitle : std::string(), MB_OKCANCEL | MB_ICONEXCLAMATION)
            != IDOK)
            return;
    }
    CFrameWnd::OnClose();
}

bool CLedgerFrame::OnCreateClient(CCreateContext* pContext)
{
    return m_panes.CreatePanes(this, pContext);
}

const CMenuItemTemplate* CLedgerFrame::GetMenuTemplate() const
{
    return &MainMenu();
}

std::span<const CAccelerator> CLedgerFrame::GetAcceleratorTable() const
{
    return MainAccelerators();
}
