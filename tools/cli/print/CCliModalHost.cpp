/*
 * Answers each request for a dialog at once, so that a print job started from the command line
 * does not wait for a user.
 */
#include "tools/cli/print/CCliModalHost.h"

#include "platform/ui/window/FrameworkIds.h"

#include <ostream>

int CCliModalHost::MessageBox(const CMessageBoxRequest& request)
{
    m_err << request.m_strText << '\n';
    // The mask drops icon and default-button flags, so an MB_OK box with an icon still counts as
    // one.
    return (request.m_nType & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

std::optional<std::filesystem::path> CCliModalHost::ChooseFile(const CFileDialogRequest&)
{
    return std::nullopt;
}

std::optional<int> CCliModalHost::RunModalDialog(CDialog&)
{
    return IDCANCEL;
}
