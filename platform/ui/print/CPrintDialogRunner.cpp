/*
 * Keeps one printer selection from one print dialog to the next. Both dialogs start from
 * GetSelection, which first checks the kept selection against the printers there are now, and a
 * dialog's selection is stored only after OK.
 */
#include "platform/ui/print/CPrintDialogRunner.h"

#include "platform/ui/print/CPrintDialog.h"
#include "platform/ui/print/CPrintSetupDialog.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/window/FrameworkIds.h"

CPrinterSelection CPrintDialogRunner::GetSelection()
{
    if (!m_selection.IsEmpty()) {
        const std::optional<CPrintDestination> dest = CPrintSystem::FindDestination(m_selection.m_strDestination);
        // The member itself is cleared, so a printer that comes back later is not taken up again
        // unasked.
        if (!dest || !m_selection.Fits(*dest))
            m_selection = {};
    }
    if (m_selection.IsEmpty())
        return CPrinterSelection::ForDestination(CPrintSystem::GetDefaultDestination());
    return m_selection;
}

int CPrintDialogRunner::DoPrintDialog(CPrintDialog& dialog)
{
    dialog.m_selection = GetSelection();
    dialog.m_dwFlags |= PD_SHOWHELP;
    dialog.m_pHelpTarget = &m_helpTarget;
    const int result = dialog.DoModal();
    if (result == IDOK)
        m_selection = dialog.m_selection;
    return result;
}

void CPrintDialogRunner::OnFilePrintSetup(CWnd* pOwner)
{
    CPrintSetupDialog setup(pOwner);
    setup.m_selection = GetSelection();
    if (setup.DoModal() == IDOK)
        m_selection = setup.m_selection;
}
