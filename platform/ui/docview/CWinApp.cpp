#include "platform/ui/docview/CWinApp.h"

#include "platform/ui/desktop/CClipboardWatch.h"
#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CDesktopDatabase.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/window/CHelpRequest.h"
#include "platform/ui/window/CIdleDriver.h"
#include "platform/ui/window/CTerminationSignals.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CConfigFolder.h"
#include "platform/core/CProfile.h"
#include "platform/core/CWindows1252.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

CWinApp* g_pApp = nullptr;

// Qt gives up with a fatal message and an abort when it finds no display.
// While it starts, its words are kept back; a fatal one becomes one line of
// the program's own and a plain failure.
std::vector<std::pair<QtMsgType, QString>> g_startMessages;
QtMessageHandler g_previousHandler = nullptr;
const char* g_programName = "folvane";

void OnStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        g_startMessages.emplace_back(type, text);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "%s: cannot open display %s\n", g_programName, display);
    else
        std::fprintf(stderr, "%s: cannot open a display (DISPLAY is not set)\n", g_programName);
    std::fflush(stderr);
    std::_Exit(1);
}

std::string JoinArguments(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

CWinApp::CWinApp(std::string appTitle)
    : m_strAppTitle(std::move(appTitle))
{
    g_pApp = this;
    CDesktopDatabase::SetAppTitle(m_strAppTitle);
    CHelpRequest::SetHandler([this] { OnHelp(); });
}

CWinApp::~CWinApp()
{
    // Windows go while Qt is still there to take them down, also those whose
    // deletion was left for a message loop that never ran again.
    m_templates.clear();
    if (m_pQtApp)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_pApp == this) {
        g_pApp = nullptr;
        CHelpRequest::SetHandler(nullptr);
    }
}

CWinApp* CWinApp::GetApp()
{
    return g_pApp;
}

int CWinApp::WinMain(int argc, char** argv)
{
    m_lpCmdLine = JoinArguments(argc, argv);
    // A write to a display that has gone fails instead of killing the
    // program, which then ends as Qt says when it finds the connection broken.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 0 && argv[0] && *argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        g_programName = slash ? slash + 1 : argv[0];
    }
    g_previousHandler = qInstallMessageHandler(OnStartMessage);
    m_pQtApp = std::make_unique<QApplication>(m_nQtArgc, argv);
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, text] : std::exchange(g_startMessages, {}))
        qt_message_output(type, QMessageLogContext(), text);
    QApplication::setQuitOnLastWindowClosed(false);
    // Watches the clipboard from the start, so that what another program
    // offers is known by the time the Edit menu is first opened.
    m_pClipboardWatch = CClipboardWatch::Start();
    m_pTerminationSignals = std::make_unique<CTerminationSignals>([this](int signal) { OnTerminationSignal(signal); });
    m_modulePath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const int result = InitInstance() ? Run() : ExitInstance();
    m_templates.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::Run()
{
    if (m_pMainWnd) {
        CIdleDriver idle([this](long count) { return OnIdle(count); });
        m_bInMessageLoop = true;
        QApplication::exec();
        m_bInMessageLoop = false;
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

bool CWinApp::OnIdle(long)
{
    return false;
}

void CWinApp::OnTerminationSignal(int signal)
{
    for (const auto& docTemplate : m_templates)
        docTemplate->WriteRecoveryCopies();
    std::fflush(nullptr);
    // No window is asked anything on the way out, and no document removes
    // the recovery copy it just wrote.
    ::_exit(128 + signal);
}

void CWinApp::SetDialogBkColor(COLORREF clrBackground, COLORREF clrText)
{
    QPalette palette = QApplication::palette("QDialog");
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, ToQColor(clrBackground));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, ToQColor(clrText));
    QApplication::setPalette(palette, "QDialog");
}

std::filesystem::path CWinApp::GetProfilePath() const
{
    return CConfigFolder::ResolvePrivateProfile(m_modulePath.stem().string() + ".ini");
}

std::filesystem::path CWinApp::GetHelpPath() const
{
    std::filesystem::path beside = m_modulePath;
    beside.replace_extension(".html");
    // An installed program keeps its help with the shared data of its
    // prefix: bin/folvane reads share/folvane/folvane.html.
    const std::string stem = m_modulePath.stem().string();
    const auto shared = m_modulePath.parent_path().parent_path() / "share" / stem / (stem + ".html");
    std::error_code ec;
    return !std::filesystem::exists(beside, ec) && std::filesystem::exists(shared, ec) ? shared : beside;
}

void CWinApp::LoadStdProfileSettings()
{
    m_recentFiles.ReadList(GetProfilePath());
    m_nPreviewPages = CProfile::GetPrivateProfileInt("Settings", "PreviewPages", 0, GetProfilePath());
}

void CWinApp::SaveStdProfileSettings()
{
    m_recentFiles.WriteList(GetProfilePath());
    if (m_nPreviewPages != 0)
        CProfile::WritePrivateProfileString("Settings", "PreviewPages", std::to_string(m_nPreviewPages),
                                            GetProfilePath());
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    docTemplate->SetHost(this);
    m_templates.push_back(std::move(docTemplate));
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinApp::OpenDocumentFile(const std::filesystem::path& path)
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    return docTemplate ? docTemplate->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddToRecentFileList(const std::filesystem::path& path)
{
    m_recentFiles.Add(path);
}

int CWinApp::DoMessageBox(const std::string& text, unsigned nType)
{
    return DoMessageBoxUtf8(CWindows1252::ToUtf8(text), nType);
}

int CWinApp::DoMessageBoxUtf8(const std::string& text, unsigned nType)
{
    // Without a main window the message ends the program, which may have
    // been started from a terminal or a script: it is also told there.
    if (!m_pMainWnd && m_pQtApp) {
        std::string line = text;
        std::ranges::replace(line, '\n', ' ');
        std::fprintf(stderr, "%s: %s\n", g_programName, line.c_str());
    }
    return CMessageBox::ShowUtf8(m_pMainWnd, text, CWindows1252::ToUtf8(m_strAppTitle), nType);
}

void CWinApp::WinHelp(unsigned long dwData, unsigned nCmd)
{
    if (!CHelpViewer::WinHelp(GetHelpPath(), nCmd, dwData))
        DoMessageBox("Failed to launch help.", MB_OK);
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(std::nullopt);
}

void CWinApp::OnFileOpen()
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (!docTemplate)
        return;
    CFileDialogRequest request;
    request.m_pOwner = m_pMainWnd;
    request.m_bOpen = true;
    request.m_strTitle = "File Open";
    if (auto name = docTemplate->GetDocString(CDocTemplate::filterName))
        if (auto ext = docTemplate->GetDocString(CDocTemplate::filterExt))
            request.m_filters.push_back({*name, "*" + *ext});
    request.m_filters.push_back({"All Files (*.*)", "*.*"});
    request.m_dwFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (auto path = CFileDialog::Prompt(request))
        OpenDocumentFile(*path);
}

void CWinApp::OnOpenRecentFile(unsigned nID)
{
    const auto& entries = m_recentFiles.GetEntries();
    const std::size_t index = nID - ID_FILE_MRU_FILE1;
    if (index < entries.size())
        OpenDocumentFile(std::filesystem::path(entries[index]));
}

void CWinApp::OnUpdateRecentFile(CCmdUI& ui)
{
    ui.Enable(ui.m_nID - ID_FILE_MRU_FILE1 < m_recentFiles.GetEntries().size());
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->OnClose();
}

unsigned CWinApp::GetActiveHelpContext() const
{
    // The window in use is the top modal window, else the active one; the
    // first of it and its owners with a topic gives it.
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    for (; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (const CWnd* wnd = CWnd::FromWidget(window); wnd && wnd->GetHelpContext() != 0)
            return wnd->GetHelpContext();
        if (const QVariant context = window->property(CHelpRequest::kHelpContextProperty); context.isValid())
            return context.toUInt();
    }
    return m_pMainWnd ? m_pMainWnd->GetHelpContext() : 0;
}

void CWinApp::OnHelp()
{
    const unsigned context = GetActiveHelpContext();
    if (context != 0)
        WinHelp(context, HELP_CONTEXT);
    else
        WinHelp(0, HELP_CONTENTS);
}

void CWinApp::OnHelpIndex()
{
    WinHelp(0, HELP_CONTENTS);
}

void CWinApp::OnHelpUsing()
{
    WinHelp(0, HELP_HELPONHELP);
}

void CWinApp::OnContextHelp()
{
    if (m_pMainWnd)
        m_pMainWnd->EnterContextHelpMode();
}

void CWinApp::OnFilePrintSetup()
{
    m_printDialogRunner.OnFilePrintSetup(m_pMainWnd);
}

void CWinApp::OnFrameCreated(CFrameWnd* pFrame)
{
    if (!m_pMainWnd)
        m_pMainWnd = pFrame;
}

void CWinApp::OnMainWindowDestroyed(CFrameWnd* pFrame)
{
    if (pFrame != m_pMainWnd)
        return;
    m_pMainWnd = nullptr;
    CHelpViewer::WinHelp(GetHelpPath(), HELP_QUIT);
    // exit, not quit: quit would ask every window to close again. Before the
    // loop runs there is none to end, and an exit then would end at once
    // every modal loop to come, such as the message that says why.
    if (m_bInMessageLoop)
        QCoreApplication::exit(0);
}
