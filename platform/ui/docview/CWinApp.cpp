#include "platform/ui/docview/CWinApp.h"

#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CDesktopDatabase.h"
#include "platform/ui/desktop/CHelpViewer.h"
#include "platform/ui/window/CHelpRequest.h"
#include "platform/ui/window/CIdleDriver.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CProfile.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

CWinApp* g_pApp = nullptr;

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
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    m_modulePath = QCoreApplication::applicationFilePath().toStdString();
    // Qt has taken its own options out of argv.
    const QStringList words = QCoreApplication::arguments().mid(1);
    m_lpCmdLine = words.join(' ').toStdString();
    const int result = InitInstance() ? Run() : ExitInstance();
    // Windows go while Qt is still there to take them down.
    m_templates.clear();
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
        QApplication::exec();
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
    return CProfile::ResolvePrivateProfile(m_modulePath.stem().string() + ".ini");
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
    return CMessageBox::Show(m_pMainWnd, text, m_strAppTitle, nType);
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

void CWinApp::OnMainWindowDestroyed(CFrameWnd* pFrame)
{
    if (pFrame != m_pMainWnd)
        return;
    m_pMainWnd = nullptr;
    CHelpViewer::WinHelp(GetHelpPath(), HELP_QUIT);
    // exit, not quit: quit would ask every window to close again.
    QCoreApplication::exit(0);
}
