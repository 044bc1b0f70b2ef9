/*
 * Drives copy, cut and paste of ledger entries, mostly through key presses, and checks the ledger,
 * the messages and the system clipboard afterwards. A copied entry is offered as a fixed-size
 * binary record and as a text line; tests read the record by byte offset, and also place hand-made
 * records to stand for another program's. Cut goes through the same question and undelete list as
 * Delete. A parameterised test covers leaving the program while the clipboard alone holds a cut
 * entry.
 */
#include "tests/support/CLedgerViewFixture.h"

#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

class ClipboardCommandsTest : public CLedgerViewFixture {
protected:
    // The clipboard outlives a single test, so it is emptied here; otherwise one test's record
    // could turn Paste on in the next.
    void SetUp() override
    {
        CLedgerViewFixture::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    void OpenMarch() { Open({{3, 100, true, "a"}, {5, 200, false, "b"}, {9, 400, false, "d"}}); }

    static const QMimeData* Offered() { return QGuiApplication::clipboard()->mimeData(); }
    static Bytes Record()
    {
        const QByteArray data = Offered()->data("FolvaneEntry");
        return Bytes(data.begin(), data.end());
    }
    // Places data as another program would.
    static void Place(const Bytes& record)
    {
        auto* data = new QMimeData;
        data->setData("FolvaneEntry", QByteArray(reinterpret_cast<const char*>(record.data()),
                                                 static_cast<qsizetype>(record.size())));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static std::string Text(const Bytes& b, std::size_t offset, std::size_t n)
    {
        return std::string(reinterpret_cast<const char*>(b.data() + offset), n);
    }
};

TEST_F(ClipboardCommandsTest, CopyPlacesTheRecordThenTheTextLine)
{
    // The memo ends in byte E9: the record keeps that byte, while the text line carries the same
    // letter as UTF-8, C3 A9.
    Open({{1, 1250, false, "AB123", "Caf\xE9"}, {2, 1250, true, "AB123", "Caf\xE9"}});
    struct Case {
        int row;
        Qt::Key key;
        std::uint8_t day;
        std::uint8_t flag;
        const char* line;
    };
    for (const Case& c : {Case{0, Qt::Key_C, 1, 0, "AB123\t3/1/94\tCaf\xC3\xA9\t$12.50"},
                          Case{1, Qt::Key_Insert, 2, 1, "AB123\t3/2/94\tCaf\xC3\xA9\t($12.50)"}}) {
        View()->SetCurrentRow(c.row);
        Press(c.key, Qt::ControlModifier);
        ASSERT_TRUE(Offered());
        EXPECT_EQ(Offered()->formats().value(0), "FolvaneEntry");
        const Bytes record = Record();
        // 32 bytes of code, 4 of date, 1024 of memo, 4 of amount and 2 of debit flag make 1066.
        ASSERT_EQ(record.size(), 1066u);
        EXPECT_EQ(Text(record, 0, 6), std::string("AB123\0", 6));
        // The year comes first, low byte first: 0x07CA is 1994. Month and day follow in one byte
        // each.
        EXPECT_EQ(Bytes(record.begin() + 32, record.begin() + 36), (Bytes{0xCA, 0x07, 3, c.day}));
        EXPECT_EQ(Text(record, 36, 5), std::string("Caf\xE9\0", 5));
        // The amount is stored without a sign for debits: 0x04E2 is 1250 in both rows, and only
        // the flag tells them apart.
        EXPECT_EQ(Bytes(record.begin() + 1060, record.end()), (Bytes{0xE2, 0x04, 0, 0, c.flag, 0}));
        EXPECT_EQ(Offered()->text().toStdString(), c.line);
    }
    EXPECT_FALSE(Doc()->IsModified());
}

// Without a clipboard manager a cut entry ends with the program: Exit says
// so first, and Cancel keeps the program for the paste. A copy, or a cut
// entry that another program's data has replaced, goes without a word.
enum class EPlaced { cut, copied, cutThenReplaced };
struct ExitCase {
    EPlaced placed;
    bool warned;
};

std::string NameOf(const ::testing::TestParamInfo<ExitCase>& info)
{
    // Indexed by the enumerator's value, so the names must stay in the order of EPlaced.
    const char* const names[] = {"Cut", "Copied", "CutThenReplaced"};
    return names[static_cast<int>(info.param.placed)];
}

class ClipboardAtExitTest : public ClipboardCommandsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ClipboardAtExitTest, ExitTellsOfACutEntryOnlyTheClipboardHolds)
{
    const std::string warning = "The entry you cut is only on the clipboard, and it is lost when Folvane ends.\n"
                                "Choose Cancel to paste it first.";
    const ExitCase c = GetParam();
    OpenMarch();
    View()->SetCurrentRow(1);
    if (c.placed == EPlaced::copied) {
        Press(Qt::Key_C, Qt::ControlModifier);
    } else {
        // A cut asks for confirmation, and the answer has to be waiting before the key is pressed.
        m_host.AnswerMessageBox(IDOK);
        Press(Qt::Key_X, Qt::ControlModifier);
    }
    if (c.placed == EPlaced::cutThenReplaced)
        Place(Bytes(1066, 0));
    if (c.warned) {
        // The first Exit is cancelled and must leave the frame alive; the answer queued at the end
        // of this block is for the warning of the second Exit.
        m_host.AnswerMessageBox(IDCANCEL);
        Run(ID_APP_EXIT);
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(m_host.GetAsked().back().m_box.m_strText, warning);
        EXPECT_EQ(m_host.GetAsked().back().m_box.m_nType, MB_OKCANCEL | MB_ICONEXCLAMATION);
        m_host.AnswerMessageBox(IDOK);
    }
    // The ledger changed by a cut is not saved.
    if (Doc()->IsModified())
        m_host.AnswerMessageBox(IDNO);
    Run(ID_APP_EXIT);
    EXPECT_EQ(Frame(), nullptr);
    const auto& asked = m_host.GetAsked();
    // Two in the warned case: one for the cancelled Exit and one for the confirmed Exit.
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [&](const auto& a) { return a.m_box.m_strText == warning; }),
              c.warned ? 2 : 0);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(Placed, ClipboardAtExitTest,
                         ::testing::Values(ExitCase{EPlaced::cut, true}, ExitCase{EPlaced::copied, false},
                                           ExitCase{EPlaced::cutThenReplaced, false}),
                         NameOf);

TEST_F(ClipboardCommandsTest, PasteTwiceAddsTwoIdenticalEntriesFiledByDate)
{
    OpenMarch();
    View()->SetCurrentRow(2);
    Press(Qt::Key_C, Qt::ControlModifier);
    const Bytes copied = Record();
    View()->SetCurrentRow(0);
    Press(Qt::Key_V, Qt::ControlModifier);
    // The copy is dated 3/9 like "d", and a new entry goes behind those of its own date, so the
    // first paste lands at 3 and the second at 4.
    EXPECT_EQ(View()->GetCurrentRow(), 3);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(View()->GetCurrentRow(), 4);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "d", "d", "d"}));
    for (int i : {3, 4}) {
        const CItem* pasted = Doc()->GetItem(i);
        EXPECT_EQ(pasted->m_amount.GetAmount(), 400);
        EXPECT_EQ(pasted->m_bDebit, 0);
        EXPECT_TRUE(pasted->m_date == ADate(1994, 3, 9));
    }
    EXPECT_EQ(Doc()->GetTotal().GetAmount(), -100 + 200 + 3 * 400);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Record(), copied);
}

TEST_F(ClipboardCommandsTest, CutAsksLikeDeleteAndUndeleteBringsTheEntryBack)
{
    OpenMarch();
    // A marker: if it is still there after the refused cut, the clipboard is not touched before
    // the question is answered.
    QGuiApplication::clipboard()->setText("before");
    View()->SetCurrentRow(1);
    m_host.AnswerMessageBox(IDCANCEL);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(Codes(), (Strings{"a", "b", "d"}));
    EXPECT_FALSE(Doc()->IsModified());

    m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Codes(), (Strings{"a", "d"}));
    EXPECT_EQ(Text(Record(), 0, 2), std::string("b\0", 2));
    ASSERT_EQ(m_host.GetMessages(), (Strings{"Are you sure you want to delete this entry?",
                                             "Are you sure you want to delete this entry?"}));
    EXPECT_EQ(m_host.GetAsked()[1].m_box.m_strCaption, "Entry");
    EXPECT_EQ(m_host.GetAsked()[1].m_box.m_nType, 0x21u);

    // The cut entry sits on the undelete list as a deleted one does, and returns to its place by
    // date with the current row on it.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Codes(), (Strings{"a", "b", "d"}));
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// A record from another program is read within its block and each text
// within its field, whatever the block holds.
TEST_F(ClipboardCommandsTest, PasteReadsForeignBlocksWithinTheirBounds)
{
    // The record holds no currency symbol, so the pasted amount takes it from this setting.
    m_home.SetIntl("sCurrency=DM");
    OpenMarch();
    // One byte short of a record: the command is on because the format is present, but the paste
    // itself drops the block.
    Place(Bytes(1065, 'x'));
    EXPECT_TRUE(IsEnabled(ID_EDIT_PASTE));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Doc()->GetItemCount(), 3);
    EXPECT_FALSE(Doc()->IsModified());

    // No NUL anywhere, and bytes beyond the record.
    Bytes full(2000, 'x');
    std::memcpy(full.data() + 32, "\x01\x00\x0D\x20", 4); // year 1, month 13, day 32: taken as they are
    // Four FF bytes are read as a signed amount of -1. Of the two flag bytes the first is 0 and
    // the second 7, and the entry comes out as a credit, so the second has no say.
    std::memcpy(full.data() + 1060, "\xFF\xFF\xFF\xFF\x00\x07", 6);
    Place(full);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Doc()->GetItemCount(), 4);
    const CItem* pasted = Doc()->GetItem(View()->GetCurrentRow());
    // Reading stops at the field widths of 32 and 1024, since no NUL ends either text.
    EXPECT_EQ(pasted->m_strCode, std::string(32, 'x'));
    EXPECT_EQ(pasted->m_strMemo, std::string(1024, 'x'));
    EXPECT_EQ(pasted->m_date.GetYear(), 1);
    EXPECT_EQ(pasted->m_date.GetMonth(), 13);
    EXPECT_EQ(pasted->m_date.GetDay(), 32);
    EXPECT_EQ(pasted->m_amount.GetAmount(), -1);
    EXPECT_EQ(pasted->m_amount.GetSymbol(), "DM");
    EXPECT_EQ(pasted->m_bDebit, 0);
    EXPECT_EQ(View()->GetCurrentRow(), 0);
}

TEST_F(ClipboardCommandsTest, PasteIsOnAsSoonAsAnyProgramPlacesARecordEvenForAnEmptyLedger)
{
    Open({});
    QMenu* edit = Frame()->GetMenu(1);
    // Updates the menu first, so that the state read belongs to the clipboard as it is now.
    const auto pasteAction = [&] {
        Frame()->UpdateMenu(edit);
        for (QAction* action : edit->actions())
            if (action->data().toUInt() == ID_EDIT_PASTE)
                return action->isEnabled();
        return false;
    };
    EXPECT_FALSE(pasteAction());
    QGuiApplication::clipboard()->setText("only text");
    EXPECT_FALSE(pasteAction());
    Bytes record(1066, 0);
    std::memcpy(record.data(), "Z9", 2);
    std::memcpy(record.data() + 32, "\xCA\x07\x03\x05", 4);
    // Amount 0x10 is 16 and the flag is 1, a debit, hence the total of -16.
    std::memcpy(record.data() + 1060, "\x10\x00\x00\x00\x01\x00", 6);
    Place(record);
    EXPECT_TRUE(pasteAction());
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Codes(), (Strings{"Z9"}));
    EXPECT_EQ(Doc()->GetItem(0)->m_bDebit, 1);
    EXPECT_EQ(Doc()->GetTotal().GetAmount(), -16);
    EXPECT_EQ(View()->GetCurrentRow(), 0);
}

// Only a command that arrives while the ledger is empty gets here; the
// clipboard is emptied all the same.
TEST_F(ClipboardCommandsTest, CopyWithNoEntryLeavesTheClipboardEmpty)
{
    Open({});
    QGuiApplication::clipboard()->setText("before");
    ASSERT_TRUE(View()->OnCmdMsg(ID_EDIT_COPY, nullptr));
    EXPECT_TRUE(Offered()->formats().isEmpty());
}

} // namespace
