#pragma once

#include "platform/ui/docview/CFrameWnd.h"
#include "shell/CLedgerPanes.h"

// The main window: the menu and keys of resource 2 over the two panes.
class CLedgerFrame : public CFrameWnd {
public:
    int OnCreate(CCreateContext* pContext) override;
    bool OnCreateClient(CCreateContext* pContext) override;
    // The splash goes with the window it stands over.
    void OnDestroy() override;
    // A cut entry that only the clipboard holds, with no clipboard manager
    // to keep it, is not lost without a word: the user may paste it first.
    void OnClose() override;

    CLedgerPanes m_panes;

protected:
    const CMenuItemTemplate* GetMenuTemplate() const override;
    std::span<const CAccelerator> GetAcceleratorTable() const override;
};
