#pragma once

#include "platform/ui/window/CAccelerator.h"
#include "platform/ui/docview/CMenuItemTemplate.h"
#include "platform/ui/window/CWnd.h"

#include <memory>
#include <span>

class CContextHelpFilter;
class CDocument;
class CDocumentCommands;
class CFrameHost;
class QMenu;
struct CCreateContext;

// A main window: menu bar and keys from resource data, a caption made of the
// window title and the document's title, and a client area whose child with
// the first pane id fills it.
//
// Commands from the menu and the keys go to the active view, then to the
// document, to the frame and to its host, the application (CFrameHost). Before a menu opens and
// before a key's command runs, the command's update rule runs along the same
// way, so a disabled command never runs.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the window, its menu, keys, icon and caption, and runs OnCreate.
    bool LoadFrame(unsigned nIDResource, CCreateContext* pContext);
    // The framework's creation step: the client area (OnCreateClient).
    // Returns 0, or -1 when the window cannot be made.
    virtual int OnCreate(CCreateContext* pContext);
    // The framework's own client: one view of the context's view class.
    virtual bool OnCreateClient(CCreateContext* pContext);

    // Makes the first view inside the first pane the active view, gives the
    // views their first update and, for a new frame, shows it.
    void InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible);
    void ActivateFrame(int nCmdShow = SW_SHOW);
    void OnUpdateFrameTitle();

    CWnd* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CWnd* pView);
    void SetDocumentCommands(CDocumentCommands* pCommands) { m_pDocCommands = pCommands; }
    CDocumentCommands* GetDocumentCommands() const { return m_pDocCommands; }
    // The application around the frame; the template sets it before LoadFrame.
    void SetHost(CFrameHost* pHost) { m_pHost = pHost; }

    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    // Runs the command if its update rule lets it; returns whether it ran.
    bool RunCommand(unsigned id);
    // Runs the update rules of a menu's items.
    void UpdateMenu(QMenu* menu);
    QMenu* GetMenu(int index) const;

    // Close: the document is asked whether it may close, then the window goes.
    virtual void OnClose();
    void OnDestroy() override;
    void OnSize(unsigned nType, int cx, int cy) override;
    // The child with the first pane id fills the client area.
    void RecalcLayout();
    // The descendant with that id, depth first; a child that has a child of
    // its own id gives way to it.
    CWnd* GetDescendantWindow(unsigned nID) const;

    // Help: the context of what is in use (0 for none), and the mode in which
    // the next click or menu command shows help instead.
    unsigned GetHelpContext() const override;
    void EnterContextHelpMode();
    bool IsInContextHelpMode() const;
    void LeaveContextHelpMode();

protected:
    virtual const CMenuItemTemplate* GetMenuTemplate() const { return nullptr; }
    virtual std::span<const CAccelerator> GetAcceleratorTable() const { return {}; }

    QWidget* CreateWidget(QWidget* parent, unsigned long dwStyle) override;

private:
    void BuildMenu(const CMenuItemTemplate& menu);
    void BuildAccelerators();
    void UpdateRecentFiles(QMenu* fileMenu);
    void OnMenuCommand(unsigned id);

    unsigned m_nIDResource = 0;
    CWnd* m_pActiveView = nullptr;
    CDocument* m_pDocument = nullptr;
    CDocumentCommands* m_pDocCommands = nullptr;
    CFrameHost* m_pHost = nullptr;
    std::unique_ptr<CContextHelpFilter> m_pHelpModeFilter;
};
