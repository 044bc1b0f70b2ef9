#pragma once

#include "platform/ui/print/CPrinterSelection.h"

class CCmdTarget;
class CPrintDialog;
class CWnd;

// The application's part in printing: the printer selection it keeps from
// one Print or Print Setup to the next, and the running of print dialogs
// with it. The dialogs' Help buttons send ID_HELP to the help target (the
// application), which shows the help on printing.
class CPrintDialogRunner {
public:
    explicit CPrintDialogRunner(CCmdTarget& helpTarget) : m_helpTarget(helpTarget) {}

    // Gives the dialog the kept selection and a Help button, and runs it; after OK the dialog's
    // selection is kept. A kept printer that is gone, or whose settings it
    // no longer offers, is dropped and the dialog comes up for the default
    // printer instead.
    int DoPrintDialog(CPrintDialog& dialog);
    // The Print Setup command: the printer set-up dialog on the kept selection.
    void OnFilePrintSetup(CWnd* pOwner);

    // The kept selection, or the default printer's when none is kept.
    CPrinterSelection GetSelection();
    void SetSelection(const CPrinterSelection& selection) { m_selection = selection; }

private:
    CCmdTarget& m_helpTarget;
    CPrinterSelection m_selection;
};
