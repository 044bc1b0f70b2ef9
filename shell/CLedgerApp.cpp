/*
 * Starts the program and sends its application-wide commands to their handlers. InitInstance sets
 * up the icon, the regional settings, the colours and the document template, in that order, then
 * opens a new or a named ledger. The splash runs on one field, m_dwSplashStart: ShowSplash sets
 * it, OnIdle checks it against the minimum time and EndSplash clears it. AnswerInfoOption is
 * static and needs none of this, so main can call it before an application object exists.
 */
#include "shell/CLedgerApp.h"

#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "resources/ProgramIcon.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/CAboutDialog.h"
#include "shell/CLedgerFrame.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CDesktopDatabase.h"
#include "platform/ui/desktop/CIconStore.h"
#include "platform/core/CLocaleIntl.h"
#include "platform/ui/desktop/CRegistry.h"
#include "platform/ui/docview/CSingleDocTemplate.h"
#include "platform/ui/gfx/CSystemColors.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CClock.h"

CLedgerApp::CLedgerApp()
    : CWinApp(LoadResourceString(IDS_APP_TITLE).value_or("Folvane"))
{
}

std::optional<int> CLedgerApp::AnswerInfoOption(int argc, char** argv, std::ostream& out)
{
    // argc counts the program's name, so 2 means exactly one word; with more words, --help is
    // taken as part of a ledger's path.
    if (argc != 2)
        return std::nullopt;
    const std::string_view word = argv[1];
    if (word == "--version") {
        out << "folvane " << FOLVANE_VERSION << '\n';
        return 0;
    }
    if (word != "--help")
        return std::nullopt;
    out << "Usage: folvane [LEDGER]\n"
           "       folvane --help | --version\n"
           "\n"
           "Opens the ledger LEDGER (a .fvn file), or a new ledger when none is named.\n"
           "Everything after the program's name is the ledger's path, blanks included;\n"
           "a ledger named --help or --version is opened as ./--help or ./--version.\n"
           "\n"
           "Settings are kept in $FOLVANE_HOME, else $XDG_CONFIG_HOME/folvane,\n"
           "else ~/.config/folvane.\n"
           "\n"
           "Exit status: 0 when the program ends normally; 1 when no display can be\n"
           "opened or the display is lost; 128 + the signal's number after SIGTERM,\n"
           "SIGHUP or SIGINT, once unsaved changes are kept for the next start.\n";
    return 0;
}

std::span<const CCmdTarget::CommandEntry> CLedgerApp::GetCommandMap() const
{
    // The recent files are the one range: their ids share one handler and one updater. Contents,
    // the help index and the default help all go to OnHelpIndex.
    static constexpr CommandEntry map[] = {
        Command<CLedgerApp, &CLedgerApp::OnAbout>(ID_APP_ABOUT),
        Command<CWinApp, &CWinApp::OnFileNew>(ID_FILE_NEW),
        Command<CWinApp, &CWinApp::OnFileOpen>(ID_FILE_OPEN),
        Command<CWinApp, &CWinApp::OnFilePrintSetup>(ID_FILE_PRINT_SETUP),
        CommandRange<CWinApp, &CWinApp::OnOpenRecentFile, &CWinApp::OnUpdateRecentFile>(ID_FILE_MRU_FILE1,
                                                                                      ID_FILE_MRU_FILE4),
        Command<CWinApp, &CWinApp::OnAppExit>(ID_APP_EXIT),
        Command<CWinApp, &CWinApp::OnHelpIndex>(ID_HELP_CONTENTS),
        Command<CWinApp, &CWinApp::OnHelpIndex>(ID_HELP_INDEX),
        Command<CWinApp, &CWinApp::OnHelpIndex>(ID_DEFAULT_HELP),
        Command<CWinApp, &CWinApp::OnHelpUsing>(ID_HELP_USING),
        Command<CWinApp, &CWinApp::OnHelp>(ID_HELP),
        Command<CWinApp, &CWinApp::OnContextHelp>(ID_CONTEXT_HELP),
    };
    return map;
}

bool CLedgerApp::InitInstance()
{
    CIconStore::Register(IDR_MAINFRAME, ProgramIcon());
    // Before anything reads the regional settings.
    CLocaleIntl::WriteIntlIfMissing();

    SetDialogBkColor(CSystemColors::GetSysColor(COLOR_WINDOW), CSystemColors::GetSysColor(COLOR_WINDOWTEXT));
    LoadStdProfileSettings();
    auto docTemplate = std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, LoadResourceString(IDR_MAINFRAME).value_or(""),
        [] { return std::make_unique<CLedgerDoc>(); }, [] { return std::make_unique<CLedgerFrame>(); },
        []() -> CWnd* { return new CLedgerView; });
    // Taken before the move, since docTemplate no longer owns the object after it; the template
    // itself stays at its place on the heap.
    const CDocTemplate& registered = *docTemplate;
    AddDocTemplate(std::move(docTemplate));
    RegisterFileType(registered);
    if (m_lpCmdLine.empty())
        OnFileNew();
    else
        OpenDocumentFile(m_lpCmdLine);
    return true;
}

void CLedgerApp::RegisterFileType(const CDocTemplate& docTemplate)
{
    // The whole path: a cut one would name no program.
    const std::string command = GetModulePath().string() + " %1";
    const auto ext = docTemplate.GetDocString(CDocTemplate::filterExt);
    const auto typeId = docTemplate.GetDocString(CDocTemplate::regFileTypeId);
    const auto typeName = docTemplate.GetDocString(CDocTemplate::regFileTypeName);
    // A type without an extension, id or name is not registered at all, so no half-filled entry is
    // written.
    if (!ext || !typeId || !typeName)
        return;
    // So that the desktop knows a ledger that lost its extension.
    CDesktopDatabase::SetFileSignature(*typeId, std::string(CLedgerFile::kSignature, sizeof CLedgerFile::kSignature));
    // The extension leads to the type id, and the id to the display name and the open command:
    // .fvn to folvanefile, and from there to this program with the file as %1.
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, *typeId + "\\shell\\open\\command", REG_SZ, command);
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, *typeId, REG_SZ, *typeName);
    CRegistry::RegSetValue(CRegistry::HKEY_CLASSES_ROOT, *ext, REG_SZ, *typeId);
}

void CLedgerApp::ShowSplash(CWnd* pOwner)
{
    // Without a window the start time is still set, so OnIdle runs its course and activates the
    // frame in the end.
    if (m_splash.Create(pOwner)) {
        m_splash.ShowWindow(SW_SHOW);
        m_splash.UpdateWindow();
    }
    // 0 means no splash, so a clock that reads 0 counts from 1.
    m_dwSplashStart = std::max<std::uint32_t>(CClock::GetCurrentTime(), 1);
}

void CLedgerApp::EndSplash()
{
    m_splash.DestroyWindow();
    m_dwSplashStart = 0;
}

bool CLedgerApp::OnIdle(long)
{
    if (m_dwSplashStart == 0)
        return false;
    // Taken again on each idle pass, so that keys typed during the splash do not go to the ledger.
    if (m_splash.IsWindow())
        m_splash.SetFocus();
    // The time since the splash was shown, taken across the clock's wrap.
    const auto elapsed = static_cast<std::int32_t>(CClock::GetCurrentTime() - m_dwSplashStart);
    // Unsigned subtraction survives the wrap: from 0xFFFFFF00 to 0x100 is 0x200, or 512 ms, so the
    // splash stays. The signed comparison covers a start of 1 stored for a clock that reads 0:
    // another reading of 0 gives -1, which waits, where an unsigned value would be huge and end
    // the splash at once. Returning true asks for another idle call.
    if (elapsed < static_cast<std::int32_t>(kSplashMilliseconds))
        return true;
    EndSplash();
    // The keys go to the ledger again.
    if (m_pMainWnd && m_pMainWnd->IsWindowVisible())
        m_pMainWnd->ActivateFrame();
    return false;
}

void CLedgerApp::OnAbout()
{
    CAboutDialog about(m_pMainWnd);
    about.DoModal();
}
