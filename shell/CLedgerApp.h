#pragma once

#include "platform/ui/docview/CWinApp.h"
#include "shell/CSplashDialog.h"

#include <cstdint>
#include <optional>
#include <ostream>

class CDocTemplate;

// The application object: start-up, the splash and its idle step, the
// file-type registration and the About box.
class CLedgerApp : public CWinApp {
public:
    // How long the splash stays at least.
    static constexpr std::uint32_t kSplashMilliseconds = 1000;

    CLedgerApp();

    // Answers `--help` and `--version`, the command line's only word, on out
    // without a display, and gives the status to end with; nothing for any
    // other command line (a ledger of either name opens as ./--help).
    static std::optional<int> AnswerInfoOption(int argc, char** argv, std::ostream& out);

    bool InitInstance() override;
    bool OnIdle(long lCount) override;

    void ShowSplash(CWnd* pOwner);
    // Takes the splash down now, if it is up.
    void EndSplash();
    void RegisterFileType(const CDocTemplate& docTemplate);
    void OnAbout();

    CSplashDialog m_splash;
    // When the splash was shown; 0 while none is pending.
    std::uint32_t m_dwSplashStart = 0;

protected:
    std::span<const CommandEntry> GetCommandMap() const override;
};
