#pragma once

class CDialog;

// One run of a dialog's data exchange: members to controls when the dialog
// opens, controls to members on OK. The exchanges of single controls are in
// DataExchange.h.
struct CDataExchange {
    bool m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    // Set by an exchange that refused what its control holds, once it has
    // told the user why and put the focus there: the dialog stays open.
    bool m_bFailed = false;
};
