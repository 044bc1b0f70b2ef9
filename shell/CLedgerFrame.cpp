#include "shell/CLedgerFrame.h"

#include "resources/MainAccelerators.h"
#include "resources/MainMenu.h"
#include "shell/CLedgerApp.h"

int CLedgerFrame::OnCreate(CCreateContext* pContext)
{
    if (CFrameWnd::OnCreate(pContext) == -1)
        return -1;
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
