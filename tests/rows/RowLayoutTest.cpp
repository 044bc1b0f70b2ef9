#include "rows/CRowLayout.h"
#include "model/CLedgerDoc.h"
#include "tests/support/CRecordingDC.h"
#include "tests/support/DisplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Op = CRecordingDC::Op;

// With the recording context's 8-pixel characters and the default regional
// settings: gap 8, code "AB123" 40, date "12/12/yy" 64, memo 26 letters 208,
// amount "($21,000,000.00)" 128.
class RowLayoutTest : public DisplayFixture {
protected:
    RowLayoutTest()
    {
        AddEntry(m_doc, 0, 1234, true, "CHK01", "Rent & heating");
        AddEntry(m_doc, 1, 50000, false, "DEP", "Salary");
        m_printer.SetPrinting(true);
    }

    std::vector<CRect> DrawnRects(CRecordingDC& dc) const
    {
        std::vector<CRect> rects;
        for (const auto& call : dc.GetCalls(Op::DrawText))
            rects.push_back(call.rect);
        return rects;
    }

    CLedgerDoc m_doc;
    CRecordingDC m_screen;
    CRecordingDC m_printer;
};

TEST_F(RowLayoutTest, MeasuresColumnsFromTheSamples)
{
    EXPECT_EQ(CRowLayout::Measure(m_doc, &m_screen), (CSize{616, 21}));
    EXPECT_EQ(m_doc.m_cxGap, 8);
    EXPECT_EQ(m_doc.m_cxCode, 40);
    EXPECT_EQ(m_doc.m_cxDate, 64);
    EXPECT_EQ(m_doc.m_cxMemo, 208);
    EXPECT_EQ(m_doc.m_cxAmount, 128);
    EXPECT_EQ(CRowLayout::Measure(m_doc, &m_printer), (CSize{600, 16}));
    EXPECT_EQ(m_doc.m_cyRow, 16);

    CLedgerDoc empty;
    EXPECT_EQ(CRowLayout::Measure(empty, &m_screen), (CSize{616, 21}));
}

TEST_F(RowLayoutTest, ScreenRowsAreAThirdTallerThanTheFont)
{
    struct Case {
        int height, leading, screen, printer;
    };
    for (const Case& c : {Case{16, 0, 21, 16}, Case{15, 0, 20, 15}, Case{15, 1, 21, 16}, Case{50, 0, 66, 50}}) {
        m_screen.SetTextMetrics(c.height, c.leading);
        m_printer.SetTextMetrics(c.height, c.leading);
        EXPECT_EQ(CRowLayout::Measure(m_doc, &m_screen).cy, c.screen) << c.height << "+" << c.leading;
        EXPECT_EQ(CRowLayout::Measure(m_doc, &m_printer).cy, c.printer) << c.height << "+" << c.leading;
    }
}

TEST_F(RowLayoutTest, EntryCellsOnTheScreenAndOnPaper)
{
    struct Case {
        const char* what;
        bool printing;
        int index;
        CRect row;
        std::vector<CRect> cells; // code, date, memo, amount
    };
    const std::vector<Case> cases = {
        {"screen debit", false, 0, {0, 21, 616, 42},
         {{8, 21, 48, 42}, {56, 21, 120, 42}, {128, 21, 344, 42}, {344, 21, 472, 42}}},
        {"screen credit", false, 1, {0, 42, 616, 63},
         {{8, 42, 48, 63}, {56, 42, 120, 63}, {128, 42, 344, 63}, {480, 42, 608, 63}}},
        {"paper debit", true, 0, {75, 175, 683, 191},
         {{75, 175, 115, 191}, {123, 175, 187, 191}, {195, 175, 411, 191}, {419, 175, 547, 191}}},
        {"paper credit", true, 1, {75, 175, 683, 191},
         {{75, 175, 115, 191}, {123, 175, 187, 191}, {195, 175, 411, 191}, {555, 175, 683, 191}}},
        // Extra width goes to the memo; code, date and amounts keep their edges.
        {"wide screen row", false, 0, {0, 0, 1000, 21},
         {{8, 0, 48, 21}, {56, 0, 120, 21}, {128, 0, 728, 21}, {728, 0, 856, 21}}},
        // Too narrow: the memo cell turns over and the amounts overlap the date.
        {"narrow screen row", false, 1, {0, 0, 300, 21},
         {{8, 0, 48, 21}, {56, 0, 120, 21}, {128, 0, 28, 21}, {164, 0, 292, 21}}},
    };
    for (const Case& c : cases) {
        CRecordingDC& dc = c.printing ? m_printer : m_screen;
        CRowLayout::Measure(m_doc, &dc);
        dc.ClearCalls();
        CRowLayout::DrawEntryRow(m_doc, &dc, &c.row, c.index);
        EXPECT_EQ(DrawnRects(dc), c.cells) << c.what;
    }
}

TEST_F(RowLayoutTest, EntryTextsAndFormats)
{
    CRowLayout::Measure(m_doc, &m_screen);
    m_screen.ClearCalls();
    const CRect row{0, 0, 616, 21};
    CRowLayout::DrawEntryRow(m_doc, &m_screen, &row, 0);
    const auto calls = m_screen.GetCalls(Op::DrawText);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "CHK01");
    EXPECT_EQ(calls[1].text, m_doc.GetItem(0)->m_date.Format());
    EXPECT_EQ(calls[2].text, "Rent & heating");
    EXPECT_EQ(calls[3].text, "$12.34");
    const std::vector<unsigned> formats{calls[0].format, calls[1].format, calls[2].format, calls[3].format};
    EXPECT_EQ(formats, (std::vector<unsigned>{0x824, 0x824, 0x824, 0x826}));
}

TEST_F(RowLayoutTest, IndexOutsideTheEntriesDrawsNothing)
{
    CRowLayout::Measure(m_doc, &m_screen);
    m_screen.ClearCalls();
    const CRect row{0, 0, 616, 21};
    for (int index : {-1, 2, 32767})
        CRowLayout::DrawEntryRow(m_doc, &m_screen, &row, index);
    EXPECT_TRUE(m_screen.GetCalls().empty());
}

TEST_F(RowLayoutTest, TotalRowCells)
{
    struct Case {
        const char* what;
        bool printing;
        CRect row;
        CRect amount;
        CRect label;
    };
    const std::vector<Case> cases = {
        {"screen", false, {0, 0, 616, 21}, {480, 0, 608, 21}, {0, 0, 472, 21}},
        {"paper", true, {75, 300, 683, 316}, {555, 300, 683, 316}, {75, 300, 547, 316}},
        // The label cell shrinks to nothing at the amount's gap; the amount stays.
        {"narrow screen", false, {100, 0, 200, 21}, {64, 0, 192, 21}, {56, 0, 56, 21}},
    };
    for (const Case& c : cases) {
        CRecordingDC& dc = c.printing ? m_printer : m_screen;
        CRowLayout::Measure(m_doc, &dc);
        dc.ClearCalls();
        CRowLayout::DrawTotalRow(m_doc, &dc, &c.row, nullptr);
        const auto calls = dc.GetCalls(Op::DrawText);
        ASSERT_EQ(calls.size(), 2u) << c.what;
        EXPECT_EQ(calls[0].rect, c.amount) << c.what;
        EXPECT_EQ(calls[0].text, "$487.66") << c.what;
        EXPECT_EQ(calls[1].rect, c.label) << c.what;
        EXPECT_EQ(calls[1].text, "Total:") << c.what;
        EXPECT_EQ(calls[0].format, 0x826u);
        EXPECT_EQ(calls[1].format, 0x826u);
    }
}

// A sum past the range of one amount shows every digit: its cell grows to
// the left, and "Total:" with it.
TEST_F(RowLayoutTest, TotalRowShowsEveryDigitOfTheTotalItIsGiven)
{
    struct Case {
        std::int32_t amount;
        bool debit;
        int count;
        const char* text;
        int left;
    };
    const Case cases[] = {
        {1, true, 1, "($0.01)", 480},
        {2147483647, false, 2, "$42,949,672.94", 480},
        {2147483647, true, 2, "($42,949,672.94)", 480},
        {2147483647, false, 100, "$2,147,483,647.00", 472},
        {2147483647, true, 100, "($2,147,483,647.00)", 456},
    };
    for (const Case& c : cases) {
        CLedgerTotal total;
        CItem item(ADate(1994, 3, 1), AMoney(c.amount, "$"));
        item.m_bDebit = c.debit ? 1 : 0;
        for (int i = 0; i < c.count; ++i)
            total.Add(item);
        CRowLayout::Measure(m_doc, &m_printer);
        m_printer.ClearCalls();
        const CRect row{0, 0, 608, 16};
        CRowLayout::DrawTotalRow(m_doc, &m_printer, &row, &total);
        const auto calls = m_printer.GetCalls(Op::DrawText);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].rect, (CRect{c.left, 0, 608, 16})) << c.text;
        EXPECT_EQ(calls[1].rect, (CRect{0, 0, c.left - 8, 16})) << c.text;
    }
}

TEST_F(RowLayoutTest, DrawingChangesNoStateOfTheContext)
{
    CRowLayout::Measure(m_doc, &m_screen);
    const CRect row{0, 0, 616, 21};
    CRowLayout::DrawEntryRow(m_doc, &m_screen, &row, 0);
    CRowLayout::DrawTotalRow(m_doc, &m_screen, &row, nullptr);
    for (Op op : {Op::SelectObject, Op::SetTextColor, Op::SetBkMode, Op::FillRect})
        EXPECT_TRUE(m_screen.GetCalls(op).empty());
}

// A context whose space is narrower than its letters, as in most fonts that
// are not fixed-pitch.
class CProportionalDC : public CRecordingDC {
public:
    CSize GetTextExtent(std::string_view text) const override
    {
        CSize size = CRecordingDC::GetTextExtent(text);
        size.cx -= static_cast<int>(std::count(text.begin(), text.end(), ' ')) * 5;
        return size;
    }
};

TEST_F(RowLayoutTest, LongTextsDrawOnlyTheCharactersTheirCellsShow)
{
    const std::string memo(60000, 'M');
    AddEntry(m_doc, 2, 100, false, std::string(300, 'C'), memo);
    struct Case {
        const char* what;
        bool printing;
        CRect row;
        std::size_t code, memo; // characters drawn
    };
    // Code cells are 40 wide, memo cells 216 (screen) and 216 or 600 (paper),
    // of 8-pixel characters; a cell cut inside a character still draws it.
    const Case cases[] = {
        {"screen", false, {0, 0, 616, 21}, 5, 27},
        {"paper", true, {75, 175, 683, 191}, 5, 27},
        {"wide paper", true, {0, 0, 992, 16}, 5, 75},
        {"memo cell cut inside a character", false, {0, 0, 620, 21}, 5, 28},
        {"narrow screen row", false, {0, 0, 300, 21}, 5, 0},
    };
    for (const Case& c : cases) {
        CRecordingDC& dc = c.printing ? m_printer : m_screen;
        CRowLayout::Measure(m_doc, &dc);
        dc.ClearCalls();
        CRowLayout::DrawEntryRow(m_doc, &dc, &c.row, 2);
        const auto calls = dc.GetCalls(Op::DrawText);
        ASSERT_EQ(calls.size(), 4u) << c.what;
        EXPECT_EQ(calls[0].text, std::string(c.code, 'C')) << c.what;
        EXPECT_EQ(calls[2].text, memo.substr(0, c.memo)) << c.what;
    }

    // A date of a picture that has grown since the columns were laid out.
    m_home.SetIntl("sShortDate=dd.MM.yyyy");
    m_doc.GetItem(2)->m_date = ADate(2000, 1, 3);
    for (CRecordingDC* dc : {&m_screen, &m_printer}) {
        CRowLayout::Measure(m_doc, dc);
        dc->ClearCalls();
        const CRect row{0, 0, 616, 21};
        CRowLayout::DrawEntryRow(m_doc, dc, &row, 2);
        EXPECT_EQ(dc->GetCalls(Op::DrawText).at(1).text, "03.01.20");
    }

    // Where the characters differ in width, the cell clips the whole text.
    CProportionalDC proportional;
    CRowLayout::Measure(m_doc, &proportional);
    proportional.ClearCalls();
    const CRect row{0, 0, 616, 21};
    CRowLayout::DrawEntryRow(m_doc, &proportional, &row, 2);
    EXPECT_EQ(proportional.GetCalls(Op::DrawText).at(2).text.size(), memo.size());
}

} // namespace
