/*
 * Runs the print dialog around one printer selection, which the controls show and OK reads back.
 * Opening the dialog fills in the default destination if none was given. ShowSelection then looks
 * the destination up and loads the controls from it, and does so again when the set-up dialog
 * returns a changed selection. OK writes the range and collation into the flags, and the
 * resolution, copies and collation into the selection, before it makes the printer context from
 * that selection.
 */
#include "platform/ui/print/CPrintDialog.h"

#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/print/CPrintSetupDialog.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QComboBox>

#include <algorithm>
#include <cctype>

namespace {

constexpr int kMaxCopies = 9999;

// Leading digits, at least one copy and at most kMaxCopies.
int ParseCopies(const std::string& text)
{
    long copies = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for a negative char, which a
        // Windows-1252 letter can be.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // The limit applies at each digit, so a long number cannot overflow: "123456" gives 9999,
        // "12a" gives 12.
        copies = std::min<long>(copies * 10 + (c - '0'), kMaxCopies);
    }
    return std::max<int>(1, static_cast<int>(copies));
}

std::optional<std::filesystem::path> AskPdfFileName(CWnd* pOwner, const std::string& docName)
{
    CFileDialogRequest request;
    request.m_pOwner = pOwner;
    request.m_bOpen = false;
    request.m_strTitle = "Print To File";
    request.m_filters = {{"PDF Files (*.pdf)", "*.pdf"}, {"All Files (*.*)", "*.*"}};
    std::filesystem::path proposed(docName);
    proposed.replace_extension(".pdf");
    request.m_proposed = proposed;
    request.m_dwFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    return CFileDialog::Prompt(request);
}

} // namespace

CPrintDialog::CPrintDialog(const CDialogTemplate& dialogTemplate, unsigned long dwFlags, CWnd* pParentWnd)
    : CDialog(dialogTemplate, pParentWnd)
    , m_dwFlags(dwFlags)
{
}

bool CPrintDialog::OnInitDialog()
{
    if (m_selection.IsEmpty())
        m_selection = CPrinterSelection::ForDestination(CPrintSystem::GetDefaultDestination());
    // With both flags set, the selection wins over the page range.
    CheckRadioButton(IDC_PD_ALL, IDC_PD_PAGES,
                     PrintSelection() ? IDC_PD_SELECTION : PrintRange() ? IDC_PD_PAGES : IDC_PD_ALL);
    ShowDlgItem(IDC_PD_PRINT_TO_FILE, !(m_dwFlags & PD_HIDEPRINTTOFILE));
    ShowDlgItem(IDC_PD_HELP, (m_dwFlags & PD_SHOWHELP) != 0);
    ShowDlgItem(IDC_PD_FIRST_PAGE, false);
    ShowDlgItem(IDC_PD_LAST_PAGE, false);
    ShowSelection();
    return CDialog::OnInitDialog();
}

void CPrintDialog::ShowSelection()
{
    // A destination that is not found becomes an empty one, with a blank name and no resolutions.
    m_dest = CPrintSystem::FindDestination(m_selection.m_strDestination).value_or(CPrintDestination{});
    SetDlgItemText(IDC_PD_PRINTER, m_dest.m_strDevice);
    if (auto* quality = qobject_cast<QComboBox*>(GetDlgItemWidget(IDC_PD_QUALITY))) {
        quality->clear();
        std::vector<int> offered = m_dest.m_resolutions;
        // The selection's own resolution becomes the single entry, so the list is not left empty.
        if (offered.empty())
            offered.push_back(m_selection.m_nResolution);
        for (int dpi : offered)
            quality->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
        // findData gives -1 for a resolution that is not offered; the first entry is then shown.
        quality->setCurrentIndex(std::max(0, quality->findData(m_selection.m_nResolution)));
    }
    // A PDF file is written once: copies are the printer's to make.
    const bool copies = !m_dest.m_bPdfFile;
    if (!copies)
        m_selection.m_nCopies = 1;
    for (unsigned id : {IDC_PD_COPIES_LABEL, IDC_PD_COPIES, IDC_PD_COLLATE})
        EnableDlgItem(id, copies);
    SetDlgItemText(IDC_PD_COPIES, std::to_string(m_selection.m_nCopies));
    CheckDlgButton(IDC_PD_COLLATE, m_selection.m_bCollate);
}

bool CPrintDialog::OnControlNotify(unsigned nID, unsigned nCode)
{
    if (CDialog::OnControlNotify(nID, nCode))
        return true;
    if (nCode != BN_CLICKED)
        return false;
    if (nID == IDC_PD_SETUP)
        OnSetup();
    else if (nID == IDC_PD_HELP)
        OnHelpButton();
    else
        return false;
    return true;
}

void CPrintDialog::OnSetup()
{
    CPrintSetupDialog setup(this);
    // The set-up dialog works on a copy, so cancelling it changes nothing here.
    setup.m_selection = m_selection;
    if (setup.DoModal() == IDOK) {
        m_selection = setup.m_selection;
        ShowSelection();
    }
}

void CPrintDialog::OnHelpButton()
{
    if (m_pHelpTarget)
        m_pHelpTarget->OnCmdMsg(ID_HELP, nullptr);
}

void CPrintDialog::OnOK()
{
    // Old choices are cleared first, since all pages is shown by neither range bit being set.
    m_dwFlags &= ~(PD_SELECTION | PD_PAGENUMS | PD_COLLATE);
    if (IsDlgButtonChecked(IDC_PD_SELECTION))
        m_dwFlags |= PD_SELECTION;
    else if (IsDlgButtonChecked(IDC_PD_PAGES))
        m_dwFlags |= PD_PAGENUMS;
    // An empty list would read back as 0, so the resolution is then left as it was.
    if (auto* quality = qobject_cast<QComboBox*>(GetDlgItemWidget(IDC_PD_QUALITY)); quality && quality->count() > 0)
        m_selection.m_nResolution = quality->currentData().toInt();
    m_selection.m_nCopies = m_dest.m_bPdfFile ? 1 : ParseCopies(GetDlgItemText(IDC_PD_COPIES));
    m_selection.m_bCollate = IsDlgButtonChecked(IDC_PD_COLLATE);
    if (m_selection.m_bCollate)
        m_dwFlags |= PD_COLLATE;
    m_pDC = CPrinterDC::Create(m_selection);
    if (!m_pDC) {
        // Tells the caller this ending from the user's own Cancel.
        m_bPrinterGone = true;
        EndDialog(IDCANCEL);
        return;
    }
    // The printer context can outlive this dialog, so the question captures the parent window and
    // not the dialog. The parent must still exist when the file name is asked for.
    CWnd* pOwner = GetParent();
    m_pDC->SetPdfFileQuestion([pOwner](const std::string& docName) { return AskPdfFileName(pOwner, docName); });
    EndDialog(IDOK);
}
