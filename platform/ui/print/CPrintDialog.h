#pragma once

#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/print/CPrinterDC.h"
#include "platform/ui/print/CPrinterSelection.h"

#include <memory>
#include <string>

// Options of the print dialog, with the values the program uses.
constexpr unsigned long PD_SELECTION = 0x1;
constexpr unsigned long PD_PAGENUMS = 0x2;
constexpr unsigned long PD_COLLATE = 0x10;
constexpr unsigned long PD_SHOWHELP = 0x800;
constexpr unsigned long PD_ENABLEPRINTTEMPLATE = 0x4000;
constexpr unsigned long PD_USEDEVMODECOPIES = 0x40000;
constexpr unsigned long PD_HIDEPRINTTOFILE = 0x100000;

// The standard controls a print dialog template may hold.
constexpr unsigned IDC_PD_PRINTER_LABEL = 1093;
constexpr unsigned IDC_PD_PRINTER = 1088;
constexpr unsigned IDC_PD_RANGE = 1072;
constexpr unsigned IDC_PD_ALL = 1056;
constexpr unsigned IDC_PD_SELECTION = 1057;
constexpr unsigned IDC_PD_PAGES = 1058;
constexpr unsigned IDC_PD_FROM_LABEL = 1089;
constexpr unsigned IDC_PD_TO_LABEL = 1090;
constexpr unsigned IDC_PD_QUALITY_LABEL = 1091;
constexpr unsigned IDC_PD_QUALITY = 1136;
constexpr unsigned IDC_PD_COPIES_LABEL = 1092;
constexpr unsigned IDC_PD_COPIES = 1154;
constexpr unsigned IDC_PD_PRINT_TO_FILE = 1040;
constexpr unsigned IDC_PD_COLLATE = 1041;
constexpr unsigned IDC_PD_SETUP = 1024;
constexpr unsigned IDC_PD_HELP = 1038;
constexpr unsigned IDC_PD_FIRST_PAGE = 1152;
constexpr unsigned IDC_PD_LAST_PAGE = 1153;

// The standard Print dialog on a template. It runs the standard controls:
// the printer's name, the range choice, the print qualities the printer
// offers, the copies and their collation (which go to the printer's
// settings; disabled for the PDF file, which is written once), Setup (the printer set-up dialog) and Help (shown with
// PD_SHOWHELP, which sends ID_HELP to m_pHelpTarget). OK records the range in the options (PD_SELECTION,
// PD_PAGENUMS or neither for all) and makes a printer context for the
// chosen printer; it runs no data exchange. The printer
// selection goes in and comes back in m_selection.
class CPrintDialog : public CDialog {
public:
    CPrintDialog(const CDialogTemplate& dialogTemplate, unsigned long dwFlags, CWnd* pParentWnd);

    bool PrintSelection() const { return (m_dwFlags & PD_SELECTION) != 0; }
    bool PrintRange() const { return (m_dwFlags & PD_PAGENUMS) != 0; }
    bool PrintAll() const { return !PrintSelection() && !PrintRange(); }
    // The chosen printer's device name and output port, as program text.
    std::string GetDeviceName() const { return m_dest.m_strDevice; }
    std::string GetPortName() const { return m_dest.m_strPort; }
    // The printer context made on OK, handed over to the caller.
    std::unique_ptr<CPrinterDC> TakePrinterDC() { return std::move(m_pDC); }
    // Whether OK found the chosen printer gone; the dialog then ended with
    // IDCANCEL.
    bool IsPrinterGone() const { return m_bPrinterGone; }

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnControlNotify(unsigned nID, unsigned nCode) override;

    unsigned long m_dwFlags;
    CPrinterSelection m_selection;
    CCmdTarget* m_pHelpTarget = nullptr;

private:
    void OnSetup();
    void OnHelpButton();
    // The printer's name, its qualities, copies and collation into the controls.
    void ShowSelection();

    CPrintDestination m_dest;
    std::unique_ptr<CPrinterDC> m_pDC;
    bool m_bPrinterGone = false;
};
