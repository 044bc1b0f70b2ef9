/*
 * Runs the Print Setup dialog, where the user picks a printer, an orientation and a paper size.
 * OnInitDialog fetches the destinations once and fills the printer box in the same order, so an
 * index in the box is also an index into m_destinations. A change of printer goes through
 * FillPapers, which asks ChosenDestination for the printer in force and rebuilds the paper box.
 * OnOK builds a new selection from the controls and replaces m_selection, which Cancel leaves as
 * it was.
 */
#include "platform/ui/print/CPrintSetupDialog.h"

#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QComboBox>

#include <algorithm>

namespace {

const CDialogTemplate& PrintSetupTemplate()
{
    using namespace DialogItems;
    // Built at first use and then shared, so the reference stays valid until the program ends and
    // the constructor can pass it to the base class before this dialog's own members exist.
    static const CDialogTemplate dialog{
        .m_nID = IDD_PRINT_SETUP, .m_strCaption = "Print Setup",
        .x = 30, .y = 40, .cx = 264, .cy = 118,
        .m_dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "Helv",
        .m_items = {
            GroupBox(0, "Printer", 6, 3, 196, 58),
            RadioButton(CPrintSetupDialog::kDefaultPrinter, "&Default Printer", 12, 14, 120, 12, WS_GROUP | WS_TABSTOP),
            Text(CPrintSetupDialog::kCurrentDefault, "", 24, 26, 172, 9),
            RadioButton(CPrintSetupDialog::kSpecificPrinter, "Specific &Printer:", 12, 36, 120, 12),
            DropDownList(CPrintSetupDialog::kPrinterList, 24, 47, 172, 80),
            GroupBox(0, "Orientation", 6, 64, 80, 48),
            RadioButton(CPrintSetupDialog::kPortrait, "Po&rtrait", 12, 77, 66, 12, WS_GROUP | WS_TABSTOP),
            RadioButton(CPrintSetupDialog::kLandscape, "&Landscape", 12, 93, 66, 12),
            GroupBox(0, "Paper", 92, 64, 110, 48),
            Text(0, "Si&ze:", 98, 79, 22, 9),
            DropDownList(CPrintSetupDialog::kPaperList, 122, 77, 74, 80),
            DefaultButton(IDOK, "OK", 208, 6, 50, 14, WS_GROUP | WS_TABSTOP),
            PushButton(IDCANCEL, "Cancel", 208, 23, 50, 14),
        }};
    return dialog;
}

QComboBox* ComboOf(const CDialog& dialog, unsigned nID)
{
    // qobject_cast gives null for a widget that is not a combo box, and for a null widget.
    return qobject_cast<QComboBox*>(dialog.GetDlgItemWidget(nID));
}

} // namespace

CPrintSetupDialog::CPrintSetupDialog(CWnd* pParentWnd) : CDialog(PrintSetupTemplate(), pParentWnd) {}

bool CPrintSetupDialog::OnInitDialog()
{
    m_destinations = CPrintSystem::GetDestinations();
    // The list must hold at least one destination. Its first entry stands for the default printer,
    // here and in ChosenDestination.
    const CPrintDestination& fallback = m_destinations.front();
    SetDlgItemText(kCurrentDefault, "(currently " + fallback.m_strDevice + ")");
    const auto chosen = std::ranges::find(m_destinations, m_selection.m_strDestination, &CPrintDestination::m_strName);
    // The default button is checked when nothing was chosen, when the choice is the first entry,
    // or when the chosen printer is gone. With three printers, a choice of the second checks the
    // specific button and shows index 1; an unknown name checks the default button and shows index
    // 0.
    const bool isDefault = m_selection.IsEmpty() || chosen == m_destinations.begin() || chosen == m_destinations.end();
    CheckRadioButton(kDefaultPrinter, kSpecificPrinter, isDefault ? kDefaultPrinter : kSpecificPrinter);
    QComboBox* printers = ComboOf(*this, kPrinterList);
    if (printers) {
        for (const CPrintDestination& dest : m_destinations)
            printers->addItem(CQtText::ToQString(dest.m_strDevice));
        printers->setCurrentIndex(chosen == m_destinations.end() ? 0
                                                                 : static_cast<int>(chosen - m_destinations.begin()));
        // The activated signal comes only from the user's own pick, not from setCurrentIndex, so
        // filling the box above does not trigger this.
        QObject::connect(printers, &QComboBox::activated, [this] {
            // Picking from the list means a specific printer. The button must change before
            // FillPapers runs, since ChosenDestination ignores the list while the default button
            // is checked.
            CheckRadioButton(kDefaultPrinter, kSpecificPrinter, kSpecificPrinter);
            FillPapers(ComboOf(*this, kPaperList)->currentData().toString().toStdString());
        });
    }
    CheckRadioButton(kPortrait, kLandscape, m_selection.m_bLandscape ? kLandscape : kPortrait);
    // Comes after the printer buttons and list are set, because FillPapers reads the printer from
    // them.
    FillPapers(m_selection.m_strPaper);
    return CDialog::OnInitDialog();
}

bool CPrintSetupDialog::OnControlNotify(unsigned nID, unsigned nCode)
{
    if (CDialog::OnControlNotify(nID, nCode))
        return true;
    // Moving between the two buttons can change the printer in force while the list stays as it
    // is, so the papers are filled again. The current paper's key is copied out before FillPapers
    // clears the box it comes from.
    if (nCode == BN_CLICKED && (nID == kDefaultPrinter || nID == kSpecificPrinter)) {
        FillPapers(ComboOf(*this, kPaperList)->currentData().toString().toStdString());
        return true;
    }
    return false;
}

const CPrintDestination& CPrintSetupDialog::ChosenDestination() const
{
    const QComboBox* printers = ComboOf(*this, kPrinterList);
    // The list counts only while the specific button is checked and an entry is current; otherwise
    // the first destination is used. The reference returned points into m_destinations and ends
    // with that list's contents.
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
    // Going from a printer set to "A4" to one that offers only "Letter" selects that printer's
    // default paper; if even the default is not in the list, the first entry is shown.
    const std::string key = dest.OffersPaper(paperKey) ? paperKey : dest.m_strDefaultPaper;
    papers->setCurrentIndex(std::max(0, papers->findData(QString::fromStdString(key))));
}

void CPrintSetupDialog::OnOK()
{
    const CPrintDestination& dest = ChosenDestination();
    // Starts from this printer's own defaults, over which the paper and orientation from the
    // controls are laid.
    CPrinterSelection chosen = CPrinterSelection::ForDestination(dest);
    if (const QComboBox* papers = ComboOf(*this, kPaperList); papers && papers->count() > 0)
        chosen.m_strPaper = papers->currentData().toString().toStdString();
    chosen.m_bLandscape = IsDlgButtonChecked(kLandscape);
    // Resolution, copies and collation have no controls here, so they are carried over, but only
    // for the same printer: 1200 dpi chosen on one must not pass to another that may stop at 600.
    if (dest.m_strName == m_selection.m_strDestination) {
        chosen.m_nResolution = m_selection.m_nResolution;
        chosen.m_nCopies = m_selection.m_nCopies;
        chosen.m_bCollate = m_selection.m_bCollate;
    }
    m_selection = chosen;
    EndDialog(IDOK);
}
