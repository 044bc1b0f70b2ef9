/*
 * Takes the whole content of the About box from AboutTemplate.
 */
#include "shell/CAboutDialog.h"

#include "resources/AboutTemplate.h"

CAboutDialog::CAboutDialog(CWnd* pParentWnd)
    : CDialog(AboutTemplate(), pParentWnd)
{
}
