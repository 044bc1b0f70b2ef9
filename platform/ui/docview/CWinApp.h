#pragma once

#include "platform/ui/docview/CFrameHost.h"
#include "platform/ui/gfx/COLORREF.h"
#include "platform/ui/print/CPrintDialogRunner.h"
#include "platform/ui/docview/CRecentFileList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CClipboardWatch;
class CTerminationSignals;
class QApplication;

// The application: one per run. WinMain makes the Qt application, runs the
// start-up step, the message loop with its idle step, and the end step.
// The framework's file and help commands are here for the program's command
// map to bind. The Qt application goes last, with this object: every window
// of the program, also those of a derived application, is gone before it.
// Keep the object out of static storage, so that nothing of it is destroyed
// after Qt's own statics (an exit from inside Qt, as when the display is
// lost, then takes no window down either).
class CWinApp : public CFrameHost {
private:
    std::unique_ptr<QApplication> m_pQtApp;
    std::unique_ptr<CClipboardWatch> m_pClipboardWatch;
    std::unique_ptr<CTerminationSignals> m_pTerminationSignals;
    int m_nQtArgc = 1;
    bool m_bInMessageLoop = false;

public:
    explicit CWinApp(std::string appTitle);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static CWinApp* GetApp();

    // The whole command line after the program's name, its words joined by
    // single blanks, byte for byte: Qt sees none of it, so a ledger may be
    // named like one of Qt's options. Without a display it says so in one
    // line and returns 1.
    int WinMain(int argc, char** argv);
    virtual bool InitInstance();
    // Runs the message loop until the main window is gone; returns what
    // ExitInstance returns.
    virtual int Run();
    virtual int ExitInstance();
    // Called when the event queue has emptied; true asks for another call.
    virtual bool OnIdle(long lCount);
    // SIGTERM, SIGHUP or SIGINT came: the documents' unsaved changes are kept as
    // recovery copies, and the program ends with 128 + the signal's number,
    // as a shell expects, without a question.
    virtual void OnTerminationSignal(int signal);

    // Colours of every dialog and message box.
    void SetDialogBkColor(COLORREF clrBackground, COLORREF clrText);
    // The recent-file list and "PreviewPages" from the program's profile.
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    CDocTemplate* GetFirstDocTemplate() const;
    CDocument* OpenDocumentFile(const std::filesystem::path& path);
    void AddToRecentFileList(const std::filesystem::path& path) override;
    const CRecentFileList& GetRecentFileList() const override { return m_recentFiles; }
    const std::string& GetAppTitle() const override { return m_strAppTitle; }

    // A message box over the main window with the program's title as caption;
    // the text in Windows-1252, or in UTF-8 when it names a path. Without a
    // main window it is also written on standard error.
    int DoMessageBox(const std::string& text, unsigned nType);
    int DoMessageBoxUtf8(const std::string& text, unsigned nType) override;
    // The help viewer on the help file; "Failed to launch help." when it
    // cannot start.
    void WinHelp(unsigned long dwData, unsigned nCmd) override;

    // The executable's path; the program's profile and help file are named
    // after it (folvane gives folvane.ini and folvane.html).
    const std::filesystem::path& GetModulePath() const { return m_modulePath; }
    void SetModulePath(const std::filesystem::path& path) { m_modulePath = path; }
    std::filesystem::path GetProfilePath() const;
    // Beside the executable, else in share/ of an installed program's prefix.
    std::filesystem::path GetHelpPath() const;

    // The framework's command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(unsigned nID);
    void OnUpdateRecentFile(CCmdUI& ui);
    void OnAppExit();
    // Help on the window in use (a dialog, else the main window), or the
    // contents when it has no topic.
    void OnHelp();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnContextHelp();
    void OnFilePrintSetup();

    // The first frame a template makes is the main window, until it is gone.
    void OnFrameCreated(CFrameWnd* pFrame) override;
    void OnMainWindowDestroyed(CFrameWnd* pFrame) override;

    std::string m_strAppTitle;
    std::string m_lpCmdLine;
    CFrameWnd* m_pMainWnd = nullptr;
    int m_nPreviewPages = 0;
    // The printer kept for the next Print and Print Setup.
    CPrintDialogRunner m_printDialogRunner{*this};

private:
    unsigned GetActiveHelpContext() const;

    std::filesystem::path m_modulePath;
    CRecentFileList m_recentFiles;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};
