/*
 * Lets the user pick a printer, an orientation and a paper, and turns the choice into a
 * CPrinterSelection when OK is pressed. OnInitDialog loads the destinations and sets the controls
 * from m_selection; from then on the controls hold the state, and ChosenDestination reads the
 * printer back from them whenever it is needed. A change of printer refills the paper list through
 * FillPapers. m_selection stays as it was until OnOK replaces it. The first destination in the
 * list is treated as the default printer.
 */
#include "platform/ui/CPrintSetupDialog.h"

#include "platform/ui/CPrintSystem.h"
#include "platform/ui/CQtText.h"
#include "platform/ui/FrameworkIds.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Built once, on first use, and shared by later dialogs. In dialog templates WS_GROUP starts a new
// group, so the printer pair and the orientation pair of radio buttons switch independently. A
// drop-down's height covers its opened list, which is why 47 + 80 may run past the dialog's height
// of 118.
const CDialogTemplate& PrintSetupTemplate()
{
    using enum EControlKind;
    static const CDialogTemplate dialog{
        IDD_PRINT_SETUP, "Print Setup", 30, 40, 264, 118, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 8, "Helv",
        {
            {groupBox, 0, "Printer", 6, 3, 196, 58, 0, true, false},
            {radioButton, CPrintSetupDialog::kDefaultPrinter, "&Default Printer", 12, 14, 120, 12,
             WS_GROUP | WS_TABSTOP, true, false},
            {text, CPrintSetupDialog::kCurrentDefault, "", 24, 26, 172, 9, SS_LEFT, true, false},
            {radioButton, CPrintSetupDialog::kSpecificPrinter, "Specific &Printer:", 12, 36, 120, 12, 0, true,
             false},
            {dropDownList, CPrintSetupDialog::kPrinterList, "", 24, 47, 172, 80, WS_VSCROLL | WS_TABSTOP, true,
             false},
            {groupBox, 0, "Orientation", 6, 64, 80, 48, 0, true, false},
            {radioButton, CPrintSetupDialog::kPortrait, "Po&rtrait", 12, 77, 66, 12, WS_GROUP | WS_TABSTOP, true,
             false},
            {radioButton, CPrintSetupDialog::kLandscape, "&Landscape", 12, 93, 66, 12, 0, true, false},
            {groupBox, 0, "Paper", 92, 64, 110, 48, 0, true, false},
            {text, 0, "Si&ze:", 98, 79, 22, 9, SS_LEFT, true, false},
            {dropDownList, CPrintSetupDialog::kPaperList, "", 122, 77, 74, 80, WS_VSCROLL | WS_TABSTOP, true, false},
            {defaultButton, IDOK, "OK", 208, 6, 50, 14, WS_GROUP | WS_TABSTOP, true, false},
            {pushButton, IDCANCEL, "Cancel", 208, 23, 50, 14, WS_TABSTOP, true, false},
        }};
    return dialog;
}

// Null when the control is absent or is not a combo box, since the cast then fails.
QComboBox* ComboOf(const CDialog& dialog, unsigned nID)
{
    return qobject_cast<QComboBox*>(dialog.GetDlgItemWidget(nID));
}

} // namespace

CPrintSetupDialog::CPrintSetupDialog(CWnd* pParentWnd) : CDialog(PrintSetupTemplate(), pParentWnd) {}

bool CPrintSetupDialog::OnInitDialog()
{
    // ChosenDestination hands out references into this list, so it must not be reloaded while one
    // is in use. front() needs at least one destination.
    m_destinations = CPrintSystem::GetDestinations();
    const CPrintDestination& fallback = m_destinations.front();
    SetDlgItemText(kCurrentDefault, "(currently " + fallback.m_strDevice + ")");
    const auto chosen = std::ranges::find(m_destinations, m_selection.m_strDestination, &CPrintDestination::m_strName);
    // With destinations A, B and C, a selection of C is found at row 2 and checks Specific. An
    // empty selection, A itself, or a name that is no longer listed checks Default.
    const bool isDefault = m_selection.IsEmpty() || chosen == m_destinations.begin() || chosen == m_destinations.end();
    CheckRadioButton(kDefaultPrinter, kSpecificPrinter, isDefault ? kDefaultPrinter : kSpecificPrinter);
    QComboBox* printers = ComboOf(*this, kPrinterList);
    if (printers) {
        for (const CPrintDestination& dest : m_destinations)
            printers->addItem(CQtText::ToQString(dest.m_strDevice));
        // For a missing name the distance from begin would equal the row count, one past the last
        // row, so row 0 is taken.
        printers->setCurrentIndex(chosen == m_destinations.end() ? 0
                                                                 : static_cast<int>(chosen - m_destinations.begin()));
        // activated fires for the user's choice, not for the setCurrentIndex above. The radio
        // button has to switch first: while Default is checked, ChosenDestination ignores the list
        // and the default printer's papers would be shown.
        QObject::connect(printers, &QComboBox::activated, [this] {
            CheckRadioButton(kDefaultPrinter, kSpecificPrinter, kSpecificPrinter);
            FillPapers(ComboOf(*this, kPaperList)->currentData().toString().toStdString());
        });
    }
    CheckRadioButton(kPortrait, kLandscape, m_selection.m_bLandscape ? kLandscape : kPortrait);
    // Comes after the radio buttons and the printer row are set, because ChosenDestination reads
    // both.
    FillPapers(m_selection.m_strPaper);
    return CDialog::OnInitDialog();
}

bool CPrintSetupDialog::OnControlNotify(unsigned nID, unsigned nCode)
{
    if (CDialog::OnControlNotify(nID, nCode))
        return true;
    if (nCode == BN_CLICKED && (nID == kDefaultPrinter || nID == kSpecificPrinter)) {
        // Passing the paper now shown keeps it chosen if the other printer offers it too.
        FillPapers(ComboOf(*this, kPaperList)->currentData().toString().toStdString());
        return true;
    }
    return false;
}

const CPrintDestination& CPrintSetupDialog::ChosenDestination() const
{
    const QComboBox* printers = ComboOf(*this, kPrinterList);
    // The list keeps its row while Default is checked, so the row counts just when Specific is.
    if (!IsDlgButtonChecked(kSpecificPrinter) || !printers || printers->currentIndex() < 0)
        return m_destinations.front();
    return m_destinations[static_cast<std::size_t>(printers->currentIndex())];
}

// The chosen printer's papers, keeping paperKey when it offers it.
void CPrintSetupDialog::FillPapers(const std::string& paperKey)
{
    QComboBox* papers = ComboOf(*this, kPaperList);
    if (!papers)
        return;
    const CPrintDestination& dest = ChosenDestination();
    papers->clear();
    for (const CPrintDestination::Paper& paper : dest.m_papers)
        papers->addItem(CQtText::ToQString(paper.m_strName), QString::fromStdString(paper.m_strKey));
    const std::string key = dest.OffersPaper(paperKey) ? paperKey : dest.m_strDefaultPaper;
    // The item's data holds the key, the visible text the name. A key that is not found gives -1,
    // which is raised to row 0.
    papers->setCurrentIndex(std::max(0, papers->findData(QString::fromStdString(key))));
}

void CPrintSetupDialog::OnOK()
{
    const CPrintDestination& dest = ChosenDestination();
    CPrinterSelection chosen = CPrinterSelection::ForDestination(dest);
    // A printer without papers leaves the list empty, and the paper set by ForDestination then
    // stands.
    if (const QComboBox* papers = ComboOf(*this, kPaperList); papers && papers->count() > 0)
        chosen.m_strPaper = papers->currentData().toString().toStdString();
    chosen.m_bLandscape = IsDlgButtonChecked(kLandscape);
    // Resolution, copies and collation have no control here. They carry over for an unchanged
    // printer: 3 copies on A stay 3 if A is kept, while a move to B takes what ForDestination
    // gives.
    if (dest.m_strName == m_selection.m_strDestination) {
        chosen.m_nResolution = m_selection.m_nResolution;
        chosen.m_nCopies = m_selection.m_nCopies;
        chosen.m_bCollate = m_selection.m_bCollate;
    }
    m_selection = chosen;
    EndDialog(IDOK);
}
