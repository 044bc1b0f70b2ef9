/*
 * Builds the splash from its template and centres it when initialised.
 */
#include "shell/CSplashDialog.h"

#include "resources/SplashTemplate.h"

CSplashDialog::CSplashDialog()
    : CDialog(SplashTemplate())
{
}

bool CSplashDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}
