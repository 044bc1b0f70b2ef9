/*
 * Runs whole ledger print jobs and checks the pages they draw, the status window they show and the
 * messages they leave. Most jobs draw into a recording context with fixed metrics, whose calls are
 * turned back into titles, rows and totals; the others go to a private CUPS server or a PDF file.
 * A job lets events through while it runs, so timers with no delay, started before it, can look at
 * the font or the status window, press Cancel or repaint in the middle of it. Recorded calls and
 * ledger entries pile up in the fixture, and a test that compares several jobs has to clear them
 * in between.
 */
#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "platform/ui/gfx/CFont.h"
#include "tests/support/CRecordingDC.h"
#include "printing/APrintArea.h"
#include "printing/CLedgerPrintJob.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/print/CPrinterDC.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "printing/PrintAbortProc.h"
#include "tests/support/CPdfFile.h"
#include "tests/support/CPrivateCupsServer.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

using Op = CRecordingDC::Op;
using ERange = CLedgerPrintJob::Choice::ERange;

// Title and page number are recognised by this exact format, so it has to equal the one the job
// draws them with; any other value leaves both empty in the pages read back.
constexpr unsigned kCentred = 0x825;

// The worked example's printer: 300 dots per inch, 2400 by 3150 printable,
// a quarter inch unprintable at the left and top, rows 50 high. The drawing
// rectangle is then 75, 75, 2325, 3075.
void SetUpPrinter(CRecordingDC& dc)
{
    // Half an inch is 150 dots, and the 75 the printer cannot reach count towards it on every
    // side. That leaves 75 at the left and top, 2400 - 75 = 2325 at the right and 3150 - 75 = 3075
    // at the bottom.
    dc.SetDeviceCaps(LOGPIXELSX, 300);
    dc.SetDeviceCaps(LOGPIXELSY, 300);
    dc.SetDeviceCaps(HORZRES, 2400);
    dc.SetDeviceCaps(VERTRES, 3150);
    dc.SetPrintingOffset({75, 75});
    dc.SetTextMetrics(50, 0);
}

// What one printed page shows, read from the recorded calls.
struct Page {
    // The fields keep these defaults when the job did not draw the item. The -1 in m_nTotalTop
    // also tells ReadPages that the total's label has not been met on this page yet.
    std::string m_strTitle;
    CRect m_rcTitle;
    std::string m_strNumber;
    CRect m_rcNumber;
    std::vector<int> m_rowTops;   // entry rows, by their code cell
    std::vector<std::string> m_codes;
    std::vector<CRect> m_codeCells;
    std::vector<CRect> m_amountCells;
    int m_nTotalTop = -1;
    std::string m_strTotal;
};

// Rebuilds the pages from format, position and drawing order, since the recorded calls do not say
// what a text is. The area must be the rectangle the job drew in: its left edge marks the code
// cells and its bottom edge the page number.
std::vector<Page> ReadPages(const CRecordingDC& dc, const CRect& area)
{
    std::vector<Page> pages;
    for (const CRecordingDC::Call& call : dc.GetCalls()) {
        // Every StartPage opens a new entry, and text drawn before the first one is passed over
        // because it belongs to no page.
        if (call.op == Op::StartPage)
            pages.emplace_back();
        if (call.op != Op::DrawText || pages.empty())
            continue;
        Page& page = pages.back();
        if (call.format == kCentred) {
            // Both centred texts span the full width. Only the page number ends exactly at the
            // bottom of the area, so anything else centred is the title.
            if (call.rect.bottom == area.bottom) {
                page.m_strNumber = call.text;
                page.m_rcNumber = call.rect;
            } else {
                page.m_strTitle = call.text;
                page.m_rcTitle = call.rect;
            }
        } else if (call.text == "Total:") {
            page.m_nTotalTop = call.rect.top;
        } else if (call.rect.left == area.left && call.format == CRowLayout::kLeftText) {
            page.m_rowTops.push_back(call.rect.top);
            page.m_codes.push_back(call.text);
            page.m_codeCells.push_back(call.rect);
        } else if (call.format == CRowLayout::kRightText && page.m_nTotalTop < 0) {
            // Before the label is met, a right-aligned text level with the latest code cell is
            // that row's amount, and any other is the total. The total is thus found whether it is
            // drawn before or after its label. On a page without rows the -1 matches no cell's
            // top.
            if (call.rect.top == (page.m_rowTops.empty() ? -1 : page.m_rowTops.back()))
                page.m_amountCells.push_back(call.rect);
            else
                page.m_strTotal = call.text;
        } else if (call.format == CRowLayout::kRightText) {
            page.m_strTotal = call.text;
        }
    }
    return pages;
}

// The status window of the running job.
QWidget* FindStatusWindow()
{
    // The job hands out no pointer to its window, so it is found by a visible label with a fixed
    // text. Null means that no job window is showing, which the tests use to check that it went
    // away with the job.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const QLabel* label : top->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "on the")
                return top;
    return nullptr;
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needed before any job runs, since the status window is made of Qt widgets.
        CQtTestApp::Ensure();
        m_doc.SetTitle("LEDGER.FVN");
        SetUpPrinter(m_dc);
    }

    // count entries on consecutive days from 1 January 1994, codes C1, C2...,
    // alternately credits and debits of 1.00, 2.00...
    void AddEntries(int count, std::uint16_t year = 1994)
    {
        for (int i = 1; i <= count; ++i) {
            auto* item = new CItem;
            item->m_date = ADate(year, 1, 1);
            // Walks from 1 January one day at a time, so months roll over by the calendar: entry
            // 32 falls on 1 February and entry 60 on 1 March 1994.
            for (int day = 1; day < i; ++day)
                item->m_date = Tomorrow(item->m_date);
            item->m_amount.SetAmount(100 * i);
            // Even entries are debits and count against the total: three entries give 1.00 - 2.00
            // + 3.00 = 2.00.
            item->m_bDebit = i % 2 == 0;
            item->m_strCode = "C" + std::to_string(i);
            item->m_strMemo = "Entry " + std::to_string(i);
            m_doc.AddItem(item);
        }
    }

    // Handles the three cases in turn: a day within the month, the last day of a month and the
    // last day of the year. 31 January gives 1 February, and 31 December 1994 gives 1 January
    // 1995.
    static ADate Tomorrow(ADate date)
    {
        if (date.GetDay() < ADate::DaysInMonth(date.GetYear(), date.GetMonth()))
            return ADate(date.GetYear(), date.GetMonth(), static_cast<std::uint8_t>(date.GetDay() + 1));
        if (date.GetMonth() < 12)
            return ADate(date.GetYear(), static_cast<std::uint8_t>(date.GetMonth() + 1), 1);
        return ADate(static_cast<std::uint16_t>(date.GetYear() + 1), 1, 1);
    }

    // Returns the pages of all calls recorded so far, not just of this job; without ClearCalls an
    // earlier job's pages come first in the result.
    std::vector<Page> Print(CLedgerPrintJob::Choice choice = {}, int nCurrentRow = -1)
    {
        choice.m_strDevice = choice.m_strDevice.empty() ? "Folvane test printer" : choice.m_strDevice;
        choice.m_strPort = choice.m_strPort.empty() ? "FolvanePDF" : choice.m_strPort;
        // The job is a temporary that is gone at the end of this statement, so its font and its
        // window no longer exist when the pages are read.
        CLedgerPrintJob(m_doc, choice, nCurrentRow).Print(m_dc, nullptr);
        return ReadPages(m_dc, kArea);
    }

    // Takes hundredths, 100 for 1.00, and formats them through the program's own class, so that
    // expected totals follow the same money format as the printed ones.
    static std::string Money(std::int32_t amount)
    {
        AMoney money;
        money.SetAmount(amount);
        return money.Format();
    }

    static inline const CRect kArea{75, 75, 2325, 3075};
    CTempHome m_home;
    CScriptedModalHost m_host;
    CLedgerDoc m_doc;
    CRecordingDC m_dc;
};

TEST_F(PrintJobTest, TheDrawingRectangleKeepsHalfAnInchFromThePaper)
{
    APrintArea area(m_dc);
    EXPECT_EQ(area.GetDrawRect(), (CRect{0, 0, 2400, 3150}));
    EXPECT_EQ(area.GetPrintableSize(), (CSize{2400, 3150}));
    // Margins count from the edge of the paper, not from the printable area, so 150 dots take away
    // only the 75 beyond the unprintable strip.
    area.SetMargins(150, 150, 150, 150);
    EXPECT_EQ(area.GetDrawRect(), kArea);

    // Margins of their own on each side, over an unprintable strip of 30 and 60.
    m_dc.SetPrintingOffset({30, 60});
    APrintArea uneven(m_dc);
    uneven.SetMargins(100, 200, 300, 400);
    // Left is 100 - 30 = 70 and top 200 - 60 = 140. The strips at the right and bottom are taken
    // to be as wide as those opposite: 2400 - (300 - 30) = 2130 and 3150 - (400 - 60) = 2810.
    EXPECT_EQ(uneven.GetDrawRect(), (CRect{70, 140, 2130, 2810}));
}

TEST_F(PrintJobTest, TheWorkedExamplePage)
{
    AddEntries(3);
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_EQ(page.m_strTitle, "LEDGER.FVN");
    EXPECT_EQ(page.m_rcTitle, (CRect{75, 75, 2325, 125}));
    // The title takes 75 to 125 and an empty line follows it, so the first row starts at 175 and
    // each next one 50 lower.
    EXPECT_EQ(page.m_rowTops, (std::vector<int>{175, 225, 275}));
    EXPECT_EQ(page.m_codes, (std::vector<std::string>{"C1", "C2", "C3"}));
    // Printed rows have no edge inset: the code starts at the left margin,
    // the credit column ends at the right one.
    EXPECT_EQ(page.m_codeCells[0], (CRect{75, 175, 75 + 5 * 8, 225}));
    EXPECT_EQ(page.m_amountCells[0].right, 2325);
    EXPECT_EQ(page.m_nTotalTop, 375) << "one empty line above the total";
    EXPECT_EQ(page.m_strTotal, Money(100 - 200 + 300));
    EXPECT_EQ(page.m_strNumber, "1");
    EXPECT_EQ(page.m_rcNumber, (CRect{75, 3025, 2325, 3075}));

    // Courier at 10 points of the printer, selected before measuring and
    // taken out again at the end.
    const auto selected = m_dc.GetCalls(Op::SelectObject);
    // One call puts the font in and one takes it out. Being the very first and last calls
    // recorded, they enclose all measuring and drawing.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected.back().font, nullptr);
    const auto& calls = m_dc.GetCalls();
    EXPECT_EQ(calls.front().op, Op::SelectObject);
    EXPECT_EQ(calls.back().op, Op::SelectObject);
    EXPECT_TRUE(m_dc.IsPrinting());

    const auto started = m_dc.GetCalls(Op::StartDoc);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text, "LEDGER.FVN");
    EXPECT_EQ(m_dc.GetCalls(Op::SetAbortProc).size(), 1u);
    EXPECT_EQ(m_dc.GetCalls(Op::EndDoc).size(), 1u);
    EXPECT_TRUE(m_host.GetAsked().empty());
}

TEST_F(PrintJobTest, ThePrinterFontIsTenPointCourier)
{
    // The font goes with the job; look at it while the job runs.
    LOGFONT font;
    // A timer with no delay fires once events are handled, which first happens inside the job,
    // when the font is already selected.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(m_dc.GetCurrentFont());
        font = m_dc.GetCurrentFont()->GetLogFont();
    });
    Print();
    // Ten points at 300 dots per inch are 10 * 300 / 72 = 41.67, rounded to 42. The minus sign
    // asks for the height of the characters rather than that of the whole cell.
    EXPECT_EQ(font.lfHeight, -42);
    EXPECT_EQ(font.lfFaceName, "Courier");
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH);
    EXPECT_EQ(font.lfOutPrecision, OUT_CHARACTER_PRECIS);
    EXPECT_EQ(font.lfClipPrecision, CLIP_CHARACTER_PRECIS);
    EXPECT_EQ(font.lfWeight, FW_DONTCARE);
}

TEST_F(PrintJobTest, PagesBreakAtTheirCapacity)
{
    // 56 rows fill a page; the total needs itself and an empty line above it
    // before the two lines kept free at the bottom.
    struct Case {
        int entries;
        std::vector<std::size_t> rowsPerPage;
        int totalTop;
        std::string lastStatus;
    };
    // The area holds 3000 / 50 = 60 lines, less title, empty line and the two at the bottom: 56.
    // With 54 rows the last ends at 2875 and the total stands at 2925, ending at 2975, just in
    // time. With 55 it would end at 3025, so it moves to a new page, directly at 175. With 57 the
    // lone row on page 2 ends at 225 and the total follows at 275.
    const Case cases[] = {
        {54, {54}, 2925, ""},
        {55, {55, 0}, 175, ""},
        {56, {56, 0}, 175, ""},
        {57, {56, 1}, 275, "2"},
        {112, {56, 56, 0}, 175, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // The document and the context are shared by all cases. Emptying the document leaves its
        // title alone, which the title check below relies on.
        m_doc.DeleteContents();
        m_dc.ClearCalls();
        AddEntries(c.entries);
        std::vector<std::string> statusPages;
        QTimer watch;
        // The timer fires each time the job lets events through, so the list collects the
        // successive texts of the page label.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* status = FindStatusWindow()) {
                const auto labels = status->findChildren<QLabel*>();
                // Labels come in the order they were created, and the sixth is the page number.
                // The question mark makes a window with fewer labels fail the comparison instead
                // of reading past the list.
                statusPages.push_back(labels.size() > 5 ? labels[5]->text().toStdString() : "?");
            }
        });
        watch.start(0);
        const std::vector<Page> pages = Print();
        watch.stop();

        ASSERT_EQ(pages.size(), c.rowsPerPage.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].m_rowTops.size(), c.rowsPerPage[i]) << "page " << i + 1;
            EXPECT_EQ(pages[i].m_strTitle, "LEDGER.FVN");
            EXPECT_EQ(pages[i].m_strNumber, std::to_string(i + 1));
            if (!pages[i].m_rowTops.empty()) {
                EXPECT_EQ(pages[i].m_rowTops.front(), 175);
                // The lower edge of the last row may reach 2975 at most, because the two lines
                // below stay free of rows.
                EXPECT_LE(pages[i].m_rowTops.back() + 50, 3075 - 100);
            }
        }
        EXPECT_EQ(pages.back().m_nTotalTop, c.totalTop);
        EXPECT_EQ(m_dc.GetCalls(Op::StartPage).size(), pages.size());
        EXPECT_EQ(m_dc.GetCalls(Op::EndPage).size(), pages.size());
        ASSERT_FALSE(statusPages.empty());
        EXPECT_EQ(statusPages.front(), "") << "no page number while page 1 is printed";
        EXPECT_EQ(statusPages.back(), c.lastStatus) << "a page begun for the total alone is not shown";
    }
}

TEST_F(PrintJobTest, AnEmptyLedgerPrintsTheTitleAndAZeroTotal)
{
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].m_rowTops.empty());
    // Here the total keeps its own empty line although no row stands above it, 175 + 50 = 225. A
    // total moved to a page of its own goes to 175 instead.
    EXPECT_EQ(pages[0].m_nTotalTop, 225) << "title, empty line, empty line, total";
    EXPECT_EQ(pages[0].m_strTotal, Money(0));
    EXPECT_EQ(pages[0].m_strNumber, "1");
}

TEST_F(PrintJobTest, SelectionPrintsTheCurrentEntryOnly)
{
    AddEntries(3);
    struct Case {
        int currentRow;
        std::vector<std::string> codes;
        std::string total;
    };
    // Rows count from 0, so row 1 is entry C2. Row 3 is one past the last of three entries and -1
    // stands for no current row; both still print a page, with no rows and a zero total.
    const Case cases[] = {
        {1, {"C2"}, Money(-200)},
        {2, {"C3"}, Money(300)},
        {3, {}, Money(0)},
        {-1, {}, Money(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentRow);
        m_dc.ClearCalls();
        CLedgerPrintJob::Choice choice;
        choice.m_range = ERange::selection;
        const std::vector<Page> pages = Print(choice, c.currentRow);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].m_codes, c.codes);
        EXPECT_EQ(pages[0].m_strTotal, c.total);
    }
}

// The printed total is exact in any order of the entries, also past the range
// of one amount.
TEST_F(PrintJobTest, TheTotalIsExactInAnyOrderOfTheEntries)
{
    constexpr std::int32_t kMax = 2147483647;
    struct Case {
        std::vector<std::pair<std::int32_t, bool>> entries; // amount, debit; 1 March onwards
        const char* total;
    };
    // In the first case the running sum falls to -4,294,967,294 hundredths before the credit
    // brings it back to -2,147,483,647. A sum held at the limit of 32 bits would end near zero. In
    // the last case the result itself lies beyond that range.
    const Case cases[] = {
        {{{kMax, true}, {kMax, true}, {kMax, false}}, "($21,474,836.47)"},
        {{{kMax, false}, {kMax, true}, {kMax, true}}, "($21,474,836.47)"},
        {{{kMax, false}, {kMax, false}, {kMax, true}}, "$21,474,836.47"},
        {{{kMax, false}, {kMax, false}}, "$42,949,672.94"},
    };
    for (const Case& c : cases) {
        m_doc.DeleteContents();
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            auto* item = new CItem;
            // Rising dates keep the entries in the order given, also in a ledger sorted by date,
            // so each case really adds them up in its own order.
            item->m_date = ADate(1994, 3, static_cast<std::uint8_t>(1 + i));
            item->m_amount.SetAmount(c.entries[i].first);
            item->m_bDebit = c.entries[i].second ? 1 : 0;
            m_doc.AddItem(item);
        }
        m_dc.ClearCalls();
        const std::vector<Page> pages = Print();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].m_strTotal, c.total);
        EXPECT_EQ(m_doc.GetTotal().Format(), c.total);
    }
}

TEST_F(PrintJobTest, DatesPrintTheEntriesOnAndBetweenThem)
{
    AddEntries(70); // 1 January to 11 March 1994
    struct Case {
        ADate from;
        ADate to;
        std::vector<std::string> codes;
    };
    // Both end dates are included, and a From later than To selects nothing. The empty list in the
    // last case is not its expectation: that range has entries and is checked separately in the
    // loop.
    const Case cases[] = {
        {ADate(1994, 1, 10), ADate(1994, 1, 5), {}},
        {ADate(1994, 1, 5), ADate(1994, 1, 5), {"C5"}},
        {ADate(1994, 1, 30), ADate(1994, 2, 2), {"C30", "C31", "C32", "C33"}},
        {ADate(1994, 2, 15), ADate(1994, 12, 31), {}},
    };
    for (const Case& c : cases) {
        m_dc.ClearCalls();
        CLedgerPrintJob::Choice choice;
        choice.m_range = ERange::dates;
        choice.m_dateFrom = c.from;
        choice.m_dateTo = c.to;
        const std::vector<Page> pages = Print(choice);
        std::vector<std::string> codes;
        for (const Page& page : pages)
            codes.insert(codes.end(), page.m_codes.begin(), page.m_codes.end());
        // 15 February is day 31 + 15 = 46 of the year, so C46 comes first and the 45 entries
        // before it are left out.
        if (c.codes.empty() && c.from == ADate(1994, 2, 15)) {
            // 15 February on: the 1 March entry (C60) and all after it.
            ASSERT_EQ(codes.size(), 70u - 45u);
            EXPECT_EQ(codes.front(), "C46");
            EXPECT_NE(std::find(codes.begin(), codes.end(), "C60"), codes.end());
            continue;
        }
        EXPECT_EQ(codes, c.codes);
        if (c.codes.empty()) {
            EXPECT_EQ(pages.back().m_strTotal, Money(0));
        }
    }
}

TEST_F(PrintJobTest, AllPrintsEveryEntryWithTheLedgersTotal)
{
    AddEntries(120);
    const std::vector<Page> pages = Print();
    // 120 entries are 56 + 56 + 8, and the third page has room for the total as well.
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> codes;
    for (const Page& page : pages)
        codes.insert(codes.end(), page.m_codes.begin(), page.m_codes.end());
    ASSERT_EQ(codes.size(), 120u);
    // Comparing every code in order across the page breaks catches an entry lost, repeated or
    // moved where one page ends and the next begins.
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(codes[static_cast<std::size_t>(i)], "C" + std::to_string(i + 1));
    EXPECT_EQ(pages.back().m_strTotal, m_doc.GetTotal().Format());
}

TEST_F(PrintJobTest, AnAmpersandInTheTitleIsPrintedAsItself)
{
    m_doc.SetTitle("R&D.FVN");
    const std::vector<Page> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    // The text must be passed on unchanged, as doubling the ampersand to protect it would show
    // here as R&&D.FVN. The title is also found only under the exact centred format, so a changed
    // format fails here too.
    EXPECT_EQ(pages[0].m_strTitle, "R&D.FVN");
    EXPECT_EQ(m_dc.GetCalls(Op::StartDoc)[0].text, "R&D.FVN");
}

TEST_F(PrintJobTest, TheStatusWindowNamesTheJobAndThePrinter)
{
    AddEntries(3);
    std::map<std::string, std::string> shown;
    QTimer::singleShot(0, [&] {
        QWidget* status = FindStatusWindow();
        ASSERT_TRUE(status);
        const auto labels = status->findChildren<QLabel*>();
        // The count is checked before the labels are picked by position. A label added to the
        // window shifts these positions, and the page label's in PagesBreakAtTheirCapacity as
        // well.
        ASSERT_EQ(labels.size(), 6);
        shown["document"] = labels[1]->text().toStdString();
        shown["printer"] = labels[3]->text().toStdString();
        shown["port"] = labels[4]->text().toStdString();
    });
    CLedgerPrintJob::Choice choice;
    // No such printer has to exist: the job draws into the context it is given and uses these
    // names for display.
    choice.m_strDevice = "Office laser";
    choice.m_strPort = "LPT1:";
    Print(choice);
    EXPECT_EQ(shown["document"], "LEDGER.FVN");
    EXPECT_EQ(shown["printer"], "Office laser");
    EXPECT_EQ(shown["port"], "on LPT1:");
    EXPECT_FALSE(FindStatusWindow()) << "the status window goes with the job";
}

TEST_F(PrintJobTest, APrinterThatWillNotStartIsReported)
{
    AddEntries(3);
    m_dc.SetStartDocResult(SP_ERROR);
    // The answer has to be queued before the job starts, because the message box appears while
    // Print is still running.
    m_host.AnswerMessageBox(IDOK);
    const std::vector<Page> pages = Print();
    EXPECT_TRUE(pages.empty());
    ASSERT_EQ(m_host.GetMessages(), std::vector<std::string>{"Could not start print job."});
    EXPECT_EQ(m_host.GetAsked()[0].m_box.m_strCaption, "Folvane");
    EXPECT_EQ(m_host.GetAsked()[0].m_box.m_nType & MB_TYPEMASK, MB_OK);
    // The font is taken out again on this early way out too; the context outlives the job and must
    // not keep a font that goes with it.
    EXPECT_EQ(m_dc.GetCalls(Op::SelectObject).back().font, nullptr);
    EXPECT_FALSE(FindStatusWindow());

    // Declining to name the PDF file is no failure to report.
    m_dc.SetStartDocResult(SP_USERABORT);
    EXPECT_TRUE(Print().empty());
    // Still the one message from the first attempt, so the aborted start added none.
    EXPECT_EQ(m_host.GetAsked().size(), 1u);
}

TEST_F(PrintJobTest, APrinterGoneWhileThePrintDialogIsOpenIsReported)
{
    struct Case {
        bool gone;
        unsigned button;
        std::vector<std::string> messages;
    };
    // Only OK after the printer has gone leads to a message. Cancel stays silent whether or not
    // the printer is still there, since nothing was to be printed.
    const Case cases[] = {
        {true, IDOK, {"Could not print LEDGER.FVN."}},
        {true, IDCANCEL, {}},
        {false, IDCANCEL, {}},
    };
    CWinApp app("Folvane");
    AddEntries(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A host for each case, so that the messages and the count of unexpected dialogs start
        // afresh every time.
        CScriptedModalHost host;
        // The case before may have stopped the server, and FindDestination below needs its queue
        // to exist.
        CPrivateCupsServer::Get().Start();
        app.m_printDialogRunner.SetSelection(
            CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvaneDraft")));
        host.OnDialog([&](CDialog& d) {
            // The server stops while the dialog is already open, so the printer was valid when
            // shown and has gone by the time the button is clicked.
            if (c.gone)
                CPrivateCupsServer::Get().Stop();
            CScriptedModalHost::Click(d, c.button);
        });
        if (!c.messages.empty())
            host.AnswerMessageBox(IDOK);
        CLedgerPrintJob::OnFilePrint(nullptr, &m_doc, -1);
        EXPECT_EQ(host.GetMessages(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(host.GetAsked().back().m_box.m_strCaption, "Folvane");
            EXPECT_EQ(host.GetAsked().back().m_box.m_nType & MB_TYPEMASK, MB_OK);
        }
        EXPECT_EQ(host.GetUnexpected(), 0);
        EXPECT_FALSE(FindStatusWindow());
    }
    // The last case leaves the server running.
    CPrivateCupsServer::Get().Stop();
}

// The codes printed on a page, C1 as 1.
std::vector<int> CodesOn(const std::string& text)
{
    std::vector<int> codes;
    // The C must begin a word and the digits must end it, so C12 is read as 12, and a C inside a
    // longer word is not taken for a code.
    static const std::regex code(R"(\bC(\d+)\b)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator(); ++it)
        codes.push_back(std::stoi((*it)[1]));
    return codes;
}

// The PDF's text holds what its paper shows: a date grown wider than its
// column since the columns were laid out is cut as the paper cuts it.
TEST_F(PrintJobTest, APdfsTextHoldsADateAsThePaperCutsIt)
{
    CPrivateCupsServer::Get().Start();
    AddEntries(1);
    m_home.SetIntl("sShortDate=dd.MM.yyyy");
    const CPrinterSelection selection = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvanePDF"));
    const std::unique_ptr<CPrinterDC> dc = CPrinterDC::Create(selection);
    ASSERT_TRUE(dc);
    EXPECT_TRUE(CLedgerPrintJob(m_doc, {}, -1).Print(*dc, nullptr));
    // The printed file may be read only once the server has finished the job.
    ASSERT_TRUE(CPrivateCupsServer::Get().WaitForJobs());
    const std::string text = CPdfFile(CPrivateCupsServer::Get().OutputOf("FolvanePDF")).GetPageText(1);
    // Eight of the ten characters of 01.01.1994 fit the column, so the text ends at 01.01.19.
    // Nothing else on the page contains 1994, so finding it would mean the cut part was still in
    // the text.
    EXPECT_NE(text.find("01.01.19 "), std::string::npos) << text;
    EXPECT_EQ(text.find("1994"), std::string::npos) << text;
    CPrivateCupsServer::Get().Stop();
}

// On a real printer a full page holds floor((B - T) / h) - 4 rows, with the
// row height and the drawing rectangle the printer's context measures.
TEST_F(PrintJobTest, AFullPageHoldsTheRowsItsPrinterMeasures)
{
    CPrivateCupsServer::Get().Start();
    const CPrinterSelection selection = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvanePDF"));
    int rows = 0;
    {
        const std::unique_ptr<CPrinterDC> probe = CPrinterDC::Create(selection);
        ASSERT_TRUE(probe);
        CFont font;
        // The same height as the job's font, rounded to the nearest dot in whole numbers: at 300
        // dots per inch (3000 + 36) / 72 gives 42. A different height here would predict the wrong
        // number of rows.
        font.CreateFont(-(10 * probe->GetDeviceCaps(LOGPIXELSY) + 36) / 72, 0, 0, 0, FW_DONTCARE, false, false, false,
                        ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FIXED_PITCH,
                        "Courier");
        probe->SetPrinting(true);
        probe->SelectObject(&font);
        CRowLayout::Measure(m_doc, probe.get());
        const int h = m_doc.m_cyRow;
        // The font is declared after the probe and so destroyed before it; it has to be out of the
        // context by then.
        probe->SelectObject(nullptr);
        APrintArea area(*probe);
        const int mx = probe->GetDeviceCaps(LOGPIXELSX) / 2;
        const int my = probe->GetDeviceCaps(LOGPIXELSY) / 2;
        area.SetMargins(mx, my, mx, my);
        ASSERT_GT(h, 0);
        // The four lines are the title, the empty line under it and the two kept free at the
        // bottom. The division drops a partial row, and with the recording printer's numbers this
        // gives 3000 / 50 - 4 = 56.
        rows = (area.GetDrawRect().bottom - area.GetDrawRect().top) / h - 4;
    }
    ASSERT_GT(rows, 10);
    // Two full pages and one more entry: a page holding one row more or less than predicted
    // changes the codes found on the pages.
    AddEntries(2 * rows + 1);
    const std::unique_ptr<CPrinterDC> dc = CPrinterDC::Create(selection);
    ASSERT_TRUE(dc);
    EXPECT_TRUE(CLedgerPrintJob(m_doc, {}, -1).Print(*dc, nullptr));
    ASSERT_TRUE(CPrivateCupsServer::Get().WaitForJobs());
    const CPdfFile output(CPrivateCupsServer::Get().OutputOf("FolvanePDF"));
    ASSERT_EQ(output.GetPageCount(), 3) << rows << " rows: " << CodesOn(output.GetPageText(1)).size();
    for (int page = 1; page <= 3; ++page) {
        const std::vector<int> codes = CodesOn(output.GetPageText(page));
        // With 56 rows, page 2 would run from C57 to C112 and page 3 hold C113 alone.
        const int first = (page - 1) * rows + 1;
        const int count = page < 3 ? rows : 1;
        ASSERT_EQ(codes.size(), static_cast<std::size_t>(count)) << "page " << page << " of " << rows << " rows";
        EXPECT_EQ(codes.front(), first) << "page " << page;
        EXPECT_EQ(codes.back(), first + count - 1) << "page " << page;
    }
    CPrivateCupsServer::Get().Stop();
}

TEST_F(PrintJobTest, PagesThatCannotBePutInPlaceAreReportedAndLeaveNothing)
{
    AddEntries(3);
    // A folder stands where the PDF file would go.
    const std::filesystem::path folder = m_home.Path() / "out";
    const std::filesystem::path target = folder / "LEDGER.pdf";
    std::filesystem::create_directories(target);
    std::unique_ptr<CPrinterDC> dc =
        CPrinterDC::Create(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
    ASSERT_TRUE(dc);
    // Answers the question for a file name directly, so no file dialog has to be scripted.
    dc->SetPdfFileQuestion([&](const std::string&) { return std::optional(target); });
    m_host.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CLedgerPrintJob(m_doc, {}, -1).Print(*dc, nullptr));
    ASSERT_EQ(m_host.GetMessages(), std::vector<std::string>{"Could not print LEDGER.FVN."});
    EXPECT_EQ(m_host.GetAsked()[0].m_box.m_strCaption, "Folvane");
    EXPECT_EQ(m_host.GetAsked()[0].m_box.m_nType & MB_TYPEMASK, MB_OK);
    EXPECT_TRUE(std::filesystem::is_empty(target));
    // The one entry is the folder made above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no unfinished file beside it";
    EXPECT_FALSE(FindStatusWindow());
}

TEST_F(PrintJobTest, CancelOnTheFirstPageStopsTheJobQuietly)
{
    // The job's window over a disabled main window still takes the click.
    CWinApp app("Folvane");
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(WS_VISIBLE, {0, 0, 600, 400}, nullptr, 0));
    CWnd view;
    ASSERT_TRUE(view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 600, 300}, &frame, IDW_PANE_FIRST));
    app.m_pMainWnd = &frame;
    AddEntries(150);
    bool mainDisabled = false;
    // Fires at the first chance the job gives, while page 1 is being printed; 150 entries would
    // need three pages.
    QTimer::singleShot(0, [&] {
        mainDisabled = !frame.IsWindowEnabled();
        // The main window must refuse to close while the job has it disabled, because the job
        // still works with it; the check after the job confirms that it is there.
        frame.GetWidget()->close();
        QWidget* status = FindStatusWindow();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->windowTitle().toStdString(), "Folvane");
        for (QPushButton* button : status->findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                QTest::mouseClick(button, Qt::LeftButton);
    });
    // The job starts from the child view, yet it is the frame around it that gets disabled, and
    // enabled again at the end.
    CLedgerPrintJob(m_doc, {}, -1).Print(m_dc, &view);
    // The frame is declared after the application and so destroyed before it; the application must
    // not be left pointing at it.
    app.m_pMainWnd = nullptr;

    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(frame.IsWindow()) << "the main window could not be closed under the job";
    EXPECT_TRUE(g_bCancelPrinting);
    EXPECT_TRUE(m_dc.IsCancelled()) << "the abort procedure said stop";
    EXPECT_TRUE(frame.IsWindowEnabled());
    // The job itself runs to its end and cleans up.
    EXPECT_EQ(m_dc.GetCalls(Op::EndDoc).size(), 1u);
    EXPECT_EQ(m_dc.GetCalls(Op::SelectObject).back().font, nullptr);
    EXPECT_TRUE(m_host.GetAsked().empty());
    EXPECT_FALSE(FindStatusWindow());
}

// A screen context whose font is wider than the printer's.
class CWideScreenDC : public CRecordingDC {
public:
    // Eleven units a character against the printer's 8: a code column of five characters would
    // come out 55 wide instead of 40, so columns measured on the wrong context show up at once.
    CSize GetTextExtent(std::string_view text) const override
    {
        return {static_cast<int>(text.size()) * 11, 16};
    }
};

TEST_F(PrintJobTest, ARepaintDuringTheJobLeavesThePrintedColumnsAlone)
{
    AddEntries(120);
    CWideScreenDC screen;
    int repaints = 0;
    // What a repaint of the ledger view does while the job lets events through.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        // Measure writes its results into the same document the job is printing, so the job must
        // not take its column widths from there again once it has begun drawing.
        CRowLayout::Measure(m_doc, &screen);
        ++repaints;
    });
    repaint.start(0);
    const std::vector<Page> pages = Print();
    repaint.stop();
    // Without a repaint during the job the width checks below would prove nothing.
    ASSERT_GT(repaints, 0);
    ASSERT_EQ(pages.size(), 3u);
    for (const Page& page : pages)
        for (const CRect& code : page.m_codeCells)
            ASSERT_EQ(code.Width(), 5 * CRecordingDC::kCharWidth) << "printer widths on every row";
}

} // namespace
