#pragma once

#include "platform/ui/docview/CWinApp.h"
#include "shell/CSplashDialog.h"

#include <cstdint>

class CDocTemplate;

// The application object: start-up, the splash and its idle step, the
// file-type registration and the About box.
class CLedgerApp : public CWinApp {
public:
    // How long the splash stays at least.
    static constexpr std::uint32_t kSplashMilliseconds = 1000;

    CLedgerApp();

    bool InitInstance() override;
    bool OnIdle(long lCount) override;

    void ShowSplash(CWnd* pOwner);
    void RegisterFileType(const CDocTemplate& docTemplate);
    void OnAbout();

    CSplashDialog m_splash;
    // When the splash was shown; 0 while none is pending.
    std::uint32_t m_dwSplashStart = 0;

protected:
    std::span<const CommandEntry> GetCommandMap() const override;
};
