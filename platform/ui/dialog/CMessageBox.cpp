/*
 * Brings text and caption to UTF-8, fills in a missing icon and passes the box to the current
 * modal host.
 */
#include "platform/ui/dialog/CMessageBox.h"

#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/core/CWindows1252.h"

int CMessageBox::Show(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType)
{
    return ShowUtf8(pOwner, CWindows1252::ToUtf8(text), CWindows1252::ToUtf8(caption), nType);
}

int CMessageBox::ShowUtf8(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType)
{
    // Only an empty icon field is filled: adding 0x20 to a 0x10 already there would read as 0x30,
    // another icon.
    if ((nType & MB_ICONMASK) == 0) {
        const unsigned buttons = nType & MB_TYPEMASK;
        nType |= buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    return CModalSeam::Current().MessageBox({pOwner, text, caption, nType});
}
