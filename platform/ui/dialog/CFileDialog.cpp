#include "platform/ui/dialog/CFileDialog.h"

#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CWindows1252.h"

std::optional<std::filesystem::path> CFileDialog::Prompt(CFileDialogRequest request)
{
    for (;;) {
        std::optional<std::filesystem::path> chosen = CModalSeam::Current().ChooseFile(request);
        if (chosen && !request.m_bOpen && !request.m_strDefExt.empty() && !chosen->has_extension())
            *chosen += "." + request.m_strDefExt;
        if (!chosen || request.m_bOpen || !(request.m_dwFlags & OFN_OVERWRITEPROMPT))
            return chosen;
        std::error_code ec;
        if (!std::filesystem::exists(*chosen, ec))
            return chosen;
        const std::string text = chosen->native() + "\nThis file already exists.\nReplace existing file?";
        if (CMessageBox::ShowUtf8(request.m_pOwner, text, CWindows1252::ToUtf8(request.m_strTitle),
                                  MB_YESNO | MB_ICONEXCLAMATION)
            == IDYES)
            return chosen;
        request.m_proposed = *chosen;
    }
}
