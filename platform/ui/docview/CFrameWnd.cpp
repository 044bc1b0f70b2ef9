/*
 * Builds a main window from resource data and routes its commands. LoadFrame makes the widget,
 * help filter, menu, shortcuts and caption, then the view. Menu items and shortcuts carry only a
 * command id; outside help mode both end in RunCommand, which passes the id through OnCmdMsg
 * twice, first for the update rule and then to run it. The host, document commands and active view
 * are plain pointers that may be null, so most uses test them first. OnDestroy cuts the widget's
 * callbacks before the frame goes away.
 */
#include "platform/ui/docview/CFrameWnd.h"

#include "platform/ui/docview/CContextHelpFilter.h"
#include "platform/ui/docview/CCreateContext.h"
#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/docview/CDocumentCommands.h"
#include "platform/ui/docview/CFrameHost.h"
#include "platform/ui/docview/CFrameWidget.h"
#include "platform/ui/docview/CRecentFileList.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/desktop/CIconStore.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/CVirtualKey.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/ui/window/CQtPath.h"
#include "platform/core/CDocument.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>

namespace {

// Marks the actions UpdateRecentFiles inserts. The first of them has the same id as the
// placeholder, so the id alone cannot tell them apart.
constexpr const char* kRecentProperty = "folvaneRecentFile";

// The Qt keys of a virtual-key code; Enter is also the keypad's.
QList<int> QtKeys(unsigned vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return {Qt::Key_A + static_cast<int>(vk - 'A')};
    // The range covers F1 to F12; VK_F1 + 4 becomes Qt::Key_F1 + 4, which is F5.
    if (vk >= VK_F1 && vk <= VK_F1 + 11)
        return {Qt::Key_F1 + static_cast<int>(vk - VK_F1)};
    switch (vk) {
    case VK_RETURN:
        return {Qt::Key_Return, Qt::Key_Enter};
    case VK_INSERT:
        return {Qt::Key_Insert};
    case VK_DELETE:
        return {Qt::Key_Delete};
    case VK_BACK:
        return {Qt::Key_Backspace};
    // An empty list means BuildAccelerators makes no shortcut for this key.
    default:
        return {};
    }
}

// The result is combined with a key from QtKeys: 'S' with FCONTROL becomes Ctrl+S.
int QtModifiers(unsigned char fVirt)
{
    int modifiers = 0;
    if (fVirt & FCONTROL)
        modifiers |= Qt::CTRL;
    if (fVirt & FSHIFT)
        modifiers |= Qt::SHIFT;
    if (fVirt & FALT)
        modifiers |= Qt::ALT;
    return modifiers;
}

// An item's text is its name; the key text after its tab becomes the action's
// shortcut, which the menu shows at the right of the item and screen readers
// report as its key binding. The shortcut is never active itself: it would
// be ambiguous with the accelerator table's, whose keys run the commands
// through their update rules. A key text Qt would spell otherwise is kept in
// the item's text, so that the menu looks the same.
void SetItemText(QAction* action, const std::string& text)
{
    // "&Save\tCtrl+S" splits into the name "&Save" and the key text "Ctrl+S"; without a tab the
    // whole text is the name.
    const std::size_t tab = text.find('\t');
    action->setText(CQtText::ToQString(text.substr(0, tab)));
    if (tab == std::string::npos)
        return;
    const QString keys = CQtText::ToQString(text.substr(tab + 1));
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    if (sequence.isEmpty() || sequence.toString(QKeySequence::NativeText) != keys) {
        action->setText(CQtText::ToQString(text));
        return;
    }
    action->setShortcut(sequence);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // If the window still exists, its widget holds callbacks that capture this frame, so they must
    // be cut here. Called from a destructor, OnDestroy is this class's version, not an override in
    // a derived class.
    if (IsWindow())
        OnDestroy();
}

QWidget* CFrameWnd::CreateWidget(QWidget* parent, unsigned long)
{
    // The second callback reads m_pActiveView when it is called, so it follows later changes of
    // the active view.
    auto* window = new CFrameWidget(parent, [this] { OnClose(); }, [this] { return m_pActiveView; });
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    SetClientWidget(client);
    return window;
}

bool CFrameWnd::LoadFrame(unsigned nIDResource, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    m_pDocument = pContext ? pContext->m_pCurrentDoc : nullptr;
    if (!Create(0, {}, nullptr, nIDResource))
        return false;
    QWidget* window = GetWidget();
    // Must exist before BuildMenu, which installs it on each popup. The host is looked up at the
    // time of the request, not captured.
    m_pHelpModeFilter = std::make_unique<CContextHelpFilter>(*this, [this](unsigned long context) {
        if (m_pHost)
            m_pHost->WinHelp(context, HELP_CONTEXT);
    });
    if (const char* const* xpm = CIconStore::Find(nIDResource))
        window->setWindowIcon(QIcon(QPixmap(xpm)));
    if (const CMenuItemTemplate* menu = GetMenuTemplate())
        BuildMenu(*menu);
    BuildAccelerators();
    // F10 opens the menu bar's first menu, as Alt does.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), window);
    menuKey->setContext(Qt::WindowShortcut);
    QObject::connect(menuKey, &QShortcut::activated, [window] {
        QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().front());
    });
    // The system chooses the place: a good size in the middle of the screen,
    // and on a small screen at least the width of the classic 640-pixel
    // display that programs were laid out for.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Three fifths of the screen each way, but at least 640 wide where that fits: 1920 gives
        // 1152, 1000 gives 640 instead of 600, and a 600-pixel screen gives its full 600.
        QRect placed(0, 0, std::max(area.width() * 3 / 5, std::min(area.width(), 640)), area.height() * 3 / 5);
        placed.moveCenter(area.center());
        window->setGeometry(placed);
    }
    OnUpdateFrameTitle();
    if (OnCreate(pContext) == -1) {
        DestroyWindow();
        return false;
    }
    return true;
}

int CFrameWnd::OnCreate(CCreateContext* pContext)
{
    return OnCreateClient(pContext) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext* pContext)
{
    // Having no view to make counts as success and leaves the client area empty. A factory that
    // returns null, or a view that cannot be created, is a failure and makes LoadFrame destroy the
    // window.
    if (!pContext || !pContext->m_pfnNewView)
        return true;
    CWnd* view = pContext->m_pfnNewView();
    // The id matters: InitialUpdateFrame finds the first view by it, and RecalcLayout sizes the
    // child that has it.
    return view && view->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, this, IDW_PANE_FIRST);
}

void CFrameWnd::BuildMenu(const CMenuItemTemplate& menu)
{
    auto* window = static_cast<QMainWindow*>(GetWidget());
    QMenuBar* bar = window->menuBar();
    for (const CMenuItemTemplate& popup : menu.m_items) {
        QMenu* qmenu = bar->addMenu(CQtText::ToQString(popup.m_strText));
        qmenu->installEventFilter(m_pHelpModeFilter.get());
        // Update rules run each time the popup is about to open, so the enabled and checked states
        // set here at build time are only a start.
        QObject::connect(qmenu, &QMenu::aboutToShow, [this, qmenu] { UpdateMenu(qmenu); });
        for (const CMenuItemTemplate& item : popup.m_items) {
            if (item.m_nFlags & MF_SEPARATOR) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(QString());
            SetItemText(action, item.m_strText);
            // The id stored here is what UpdateMenu and the help filter read back. Separators
            // store none and so read as 0.
            action->setData(item.m_nID);
            action->setEnabled(!(item.m_nFlags & MF_GRAYED));
            const unsigned id = item.m_nID;
            QObject::connect(action, &QAction::triggered, [this, id] { OnMenuCommand(id); });
        }
    }
}

void CFrameWnd::BuildAccelerators()
{
    for (const CAccelerator& accel : GetAcceleratorTable()) {
        // One table entry can give two shortcuts: VK_RETURN makes one for Return and one for the
        // keypad's Enter.
        for (int key : QtKeys(accel.m_key)) {
            auto* shortcut = new QShortcut(QKeySequence(key | QtModifiers(accel.m_fVirt)), GetWidget());
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(true);
            const unsigned id = accel.m_cmd;
            QObject::connect(shortcut, &QShortcut::activated, [this, id] {
                // A key still runs its command in help mode and just ends the mode, whereas a menu
                // choice shows the command's help instead.
                if (IsInContextHelpMode())
                    LeaveContextHelpMode();
                RunCommand(id);
            });
        }
    }
}

QMenu* CFrameWnd::GetMenu(int index) const
{
    if (!IsWindow())
        return nullptr;
    // Positions count from 0 along the menu bar; one out of range gives null.
    const QList<QAction*> menus = static_cast<QMainWindow*>(GetWidget())->menuBar()->actions();
    return index >= 0 && index < menus.size() ? menus[index]->menu() : nullptr;
}

void CFrameWnd::OnMenuCommand(unsigned id)
{
    if (IsInContextHelpMode()) {
        LeaveContextHelpMode();
        if (m_pHost)
            m_pHost->WinHelp(HID_BASE_COMMAND + id, HELP_CONTEXT);
        return;
    }
    RunCommand(id);
}

void CFrameWnd::UpdateRecentFiles(QMenu* fileMenu)
{
    QAction* placeholder = nullptr;
    // actions() returns a copy of the list, so deleting last time's entries does not disturb the
    // loop. Deleting an action also takes it out of the menu.
    for (QAction* action : fileMenu->actions()) {
        if (action->property(kRecentProperty).toBool())
            delete action;
        else if (action->data().toUInt() == ID_FILE_MRU_FILE1)
            placeholder = action;
    }
    if (!placeholder || !m_pHost)
        return;
    const CRecentFileList& recentFiles = m_pHost->GetRecentFileList();
    const auto& entries = recentFiles.GetEntries();
    // The placeholder is hidden rather than removed, because it marks where the entries go the
    // next time the menu opens.
    placeholder->setVisible(entries.empty());
    std::error_code ec;
    // With the error code overload a failure gives an empty path instead of throwing while a menu
    // opens.
    const std::filesystem::path here = std::filesystem::current_path(ec);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        auto* action = new QAction(QString::fromStdString(recentFiles.GetMenuText(i, here)), fileMenu);
        // The id encodes the position: the third entry, i = 2, gets ID_FILE_MRU_FILE1 + 2.
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        action->setData(id);
        action->setProperty(kRecentProperty, true);
        QObject::connect(action, &QAction::triggered, [this, id] { OnMenuCommand(id); });
        // Each entry goes directly before the placeholder, so entries 0, 1, 2 end up in that
        // order.
        fileMenu->insertAction(placeholder, action);
    }
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    const bool hasRecentFiles = std::any_of(actions.begin(), actions.end(), [](QAction* a) {
        return a->data().toUInt() == ID_FILE_MRU_FILE1 && !a->property(kRecentProperty).toBool();
    });
    if (hasRecentFiles)
        UpdateRecentFiles(menu);
    // The list is fetched again because UpdateRecentFiles may have deleted actions that the first
    // copy still points to.
    for (QAction* action : menu->actions()) {
        const unsigned id = action->data().toUInt();
        if (id == 0 || !action->isVisible())
            continue;
        CCmdUI ui(id);
        // A command that no target handles is shown disabled, whatever its CCmdUI says.
        const bool handled = OnCmdMsg(id, &ui);
        action->setEnabled(handled && ui.m_bEnabled);
        // Qt toggles a checkable action when it is chosen, so the mark is set from the rule again
        // at each opening.
        action->setCheckable(ui.m_bCheckable);
        action->setChecked(ui.m_bChecked);
    }
}

bool CFrameWnd::OnCmdMsg(unsigned id, CCmdUI* ui)
{
    // The first target that returns true ends the search. With ui set the call asks for the
    // command's state; with null it runs the command.
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, ui))
        return true;
    if (m_pDocCommands && m_pDocCommands->OnCmdMsg(id, ui))
        return true;
    if (CCmdTarget::OnCmdMsg(id, ui))
        return true;
    return m_pHost && m_pHost->OnCmdMsg(id, ui);
}

bool CFrameWnd::RunCommand(unsigned id)
{
    CCmdUI ui(id);
    // The state is asked afresh, since a shortcut can fire without its menu ever having been
    // opened.
    if (!OnCmdMsg(id, &ui) || !ui.m_bEnabled)
        return false;
    return OnCmdMsg(id, nullptr);
}

void CFrameWnd::SetActiveView(CWnd* pView)
{
    m_pActiveView = pView;
    if (pView)
        pView->SetFocus();
}

CWnd* CFrameWnd::GetDescendantWindow(unsigned nID) const
{
    // A std::function lets the lambda call itself. Plain Qt widgets without a CWnd are still
    // searched, so a view nested inside one is found.
    std::function<CWnd*(const QWidget*)> search = [&](const QWidget* parent) -> CWnd* {
        for (QObject* object : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget)
                continue;
            CWnd* wnd = CWnd::FromWidget(widget);
            if (wnd && wnd->GetDlgCtrlID() == nID) {
                // If a pane and a view inside it both have the id, the inner view is returned.
                if (CWnd* inner = wnd->GetClientWidget() ? search(wnd->GetClientWidget()) : nullptr)
                    return inner;
                return wnd;
            }
            if (CWnd* found = search(widget))
                return found;
        }
        return nullptr;
    };
    return GetClientWidget() ? search(GetClientWidget()) : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible)
{
    m_pDocument = pDoc;
    // An active view chosen earlier, for example while the client was being created, is kept.
    if (!m_pActiveView)
        m_pActiveView = GetDescendantWindow(IDW_PANE_FIRST);
    if (pDoc)
        pDoc->UpdateAllViews(0);
    OnUpdateFrameTitle();
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow);
    RecalcLayout();
    // Raising the frame puts it above the windows it owns, so they are raised again after it.
    GetWidget()->raise();
    // Windows it owns stay above it (the splash while the frame first shows).
    for (QObject* object : GetWidget()->children())
        if (auto* owned = qobject_cast<QWidget*>(object); owned && owned->isWindow() && owned->isVisible())
            owned->raise();
    GetWidget()->activateWindow();
    if (m_pActiveView)
        m_pActiveView->SetFocus();
}

void CFrameWnd::OnUpdateFrameTitle()
{
    std::string title = m_pHost ? m_pHost->GetAppTitle() : std::string();
    if (!m_pDocument || m_pDocument->GetPathName().empty()) {
        // With the application title "App" and a document titled "Untitled" the caption is "App -
        // Untitled"; without a document it is just "App".
        if (m_pDocument)
            title += " - " + m_pDocument->GetTitle();
        SetWindowText(title);
        return;
    }
    // The file's name as the file system spells it, whatever Windows-1252
    // can hold.
    if (QWidget* widget = GetWidget())
        widget->setWindowTitle(CQtText::ToQString(title + " - ")
                               + QString::fromUtf8(CQtPath::DisplayTitle(m_pDocument->GetPathName())));
}

void CFrameWnd::OnClose()
{
    // False means the user cancelled or the save failed; the window then stays open with its
    // changes.
    if (m_pDocCommands && !m_pDocCommands->SaveModified())
        return;
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // First, because the widget may outlive the frame and must not call back into it.
    if (auto* window = dynamic_cast<CFrameWidget*>(GetWidget()))
        window->Detach();
    // The help cursor and filter belong to the whole application and would otherwise stay behind
    // after the window.
    LeaveContextHelpMode();
    m_pActiveView = nullptr;
    if (m_pHost)
        m_pHost->OnMainWindowDestroyed(this);
}

void CFrameWnd::OnSize(unsigned, int, int)
{
    RecalcLayout();
}

void CFrameWnd::RecalcLayout()
{
    if (!GetClientWidget())
        return;
    // Looks only at direct children and stops at the first match; deeper panes are left to their
    // parents.
    for (QObject* object : GetClientWidget()->children()) {
        CWnd* wnd = CWnd::FromWidget(qobject_cast<QWidget*>(object));
        if (wnd && wnd->GetDlgCtrlID() == IDW_PANE_FIRST) {
            const CRect client = GetClientRect();
            wnd->MoveWindow(0, 0, client.Width(), client.Height());
            return;
        }
    }
}

unsigned CFrameWnd::GetHelpContext() const
{
    return HID_BASE_RESOURCE + m_nIDResource;
}

void CFrameWnd::EnterContextHelpMode()
{
    if (IsWindow() && m_pHelpModeFilter)
        m_pHelpModeFilter->Enter();
}

bool CFrameWnd::IsInContextHelpMode() const
{
    return m_pHelpModeFilter && m_pHelpModeFilter->IsOn();
}

void CFrameWnd::LeaveContextHelpMode()
{
    // Leave does nothing when the mode is off, so OnDestroy can call this unconditionally; the
    // filter is null until LoadFrame makes it.
    if (m_pHelpModeFilter)
        m_pHelpModeFilter->Leave();
}
