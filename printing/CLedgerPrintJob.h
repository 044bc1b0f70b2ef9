#pragma once

#include "model/ADate.h"
#include "model/CLedgerDoc.h"
#include "model/CLedgerTotal.h"
#include "platform/ui/gfx/CRect.h"

#include <string>

class CDC;
class CPrintStatusDialog;
class CWnd;

// One run of the Print command of a ledger view: the print dialog, then the
// chosen entries in pages, each with the ledger's title at the top and its
// number at the bottom, the last ending with a total row of the entries
// printed, while a status window offers Cancel.
//
// The rows share the document's layout cache with the screen, and a repaint
// during the job measures it again for the screen; the job measures again on
// the printer before it draws a row whenever the cache no longer holds the
// printer's layout, so every printed row has the printer's columns.
class CLedgerPrintJob {
public:
    // What the print dialog chose.
    struct Choice {
        enum class ERange { all, selection, dates };

        ERange m_range = ERange::all;
        ADate m_dateFrom;
        ADate m_dateTo;
        std::string m_strDevice; // the printer's name, as the status window shows it
        std::string m_strPort;
    };

    // The command: runs the print dialog through the application (over the
    // view), then prints the document on the printer chosen. nCurrentRow is
    // the view's current row, for the Selection.
    static void OnFilePrint(CWnd* pView, CLedgerDoc* pDoc, int nCurrentRow);

    CLedgerPrintJob(CLedgerDoc& doc, const Choice& choice, int nCurrentRow);

    // The job on a printer context: the status window is owned by pOwner,
    // the application's main window (if any) is disabled meanwhile. True
    // when every page reached the printer; pages that could not be put in
    // place are reported.
    bool Print(CDC& dc, CWnd* pOwner);

private:
    // What ending the document answered.
    int PrintPages(CDC& dc, CPrintStatusDialog& status);
    bool InRange(int nIndex) const;
    // Draws the page number and ends the page.
    void EndPage(CDC& dc);
    void DrawTitle(CDC& dc);
    // Ends the page and starts the next with its title; the status window
    // shows its number when pStatus is given.
    void BreakPage(CDC& dc, CPrintStatusDialog* pStatus);
    void Measure(CDC& dc);
    void KeepPrinterLayout(CDC& dc);

    CLedgerDoc& m_doc;
    Choice m_choice;
    int m_nCurrentRow;
    std::string m_strTitle;
    CRect m_rcDraw;
    CLedgerDoc::Layout m_layout{};
    int m_cyLine = 0;
    int m_y = 0;
    int m_nPage = 0;
    CLedgerTotal m_total;
};
