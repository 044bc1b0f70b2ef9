#pragma once

#include <string>

class CDialog;

// One run of a dialog's data exchange: members to controls when the dialog
// opens, controls to members on OK.
struct CDataExchange {
    bool m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    // Set by an exchange that refused what its control holds, once it has
    // told the user why and put the focus there: the dialog stays open.
    bool m_bFailed = false;
};

// The edit's whole text and a string member.
void DDX_Text(CDataExchange* pDX, unsigned nIDC, std::string& value);
// The position of the checked button in the radio group that starts with
// nIDC; -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, unsigned nIDC, int& value);
