/*
 * Drives the ledger's Find and Find Next by key presses on a view and checks which row ends up
 * current. A test opens a small ledger, tells the scripted modal host how to answer, and then
 * presses the key; the command runs to its end within the press, so its result can be read on the
 * next line. The host's record shows which dialogs and messages came up. The last test calls the
 * search function directly, without a view, to pin down how letters are compared.
 */
#include "tests/support/CLedgerViewFixture.h"

#include "display/CLedgerFindCommands.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Asked = CScriptedModalHost::Asked;

class FindCommandsTest : public CLedgerViewFixture {
protected:
    void OpenMarch()
    {
        // Rows count from 0, so the entry coded RENT is row 3. \xE9 is é in Windows-1252.
        Open({{1, 100, false, "DEP", "Opening balance"},
              {2, 120000, true, "101", "Rent for March"},
              {3, 4599, true, "102", "Groceries"},
              {4, 2500, true, "RENT", "Deposit returned"},
              {5, 900, true, "104", "Caf\xE9 au lait"}});
    }

    // Find typed into the dialog, confirmed with OK; a message it brings is
    // answered OK when told.
    void FindTyped(const std::string& text, bool bMessage = false)
    {
        // Queued before the key press, since the dialog opens and closes within Press. The lambda
        // keeps its own copy of the text.
        m_host.OnDialog([text](CDialog& d) {
            CScriptedModalHost::Type(d, IDC_FIND_WHAT, text);
            CScriptedModalHost::Click(d, IDOK);
        });
        if (bMessage)
            m_host.AnswerMessageBox(IDOK);
        Press(Qt::Key_F, Qt::ControlModifier);
    }

    int FindDialogsAsked() const
    {
        int n = 0;
        // The record holds message boxes too, so the kind is tested along with the template; the
        // result adds 1 or 0 to the count.
        for (const Asked& asked : m_host.GetAsked())
            n += asked.m_kind == Asked::dialog && asked.m_nTemplate == IDD_FIND;
        return n;
    }
};

TEST_F(FindCommandsTest, FindAndFindNextGoOnFromTheRowAfterTheCurrentAndWrap)
{
    OpenMarch();
    View()->SetCurrentRow(0);
    FindTyped("rENt"); // the memo of row 1, the code of row 3
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    Press(Qt::Key_F3);
    EXPECT_EQ(View()->GetCurrentRow(), 3);
    Press(Qt::Key_F3); // past the last row, on from the top
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    // Both F3 presses repeated the search without asking, so the one dialog is that of Ctrl+F.
    EXPECT_EQ(FindDialogsAsked(), 1);

    // The field opens on the text looked for last; the current row itself
    // is looked at last.
    std::string opened;
    m_host.OnDialog([&](CDialog& d) {
        opened = d.GetDlgItemText(IDC_FIND_WHAT);
        d.SetDlgItemText(IDC_FIND_WHAT, "caf\xC9");
        CScriptedModalHost::Click(d, IDOK);
    });
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(opened, "rENt");
    EXPECT_EQ(View()->GetCurrentRow(), 4);
    // From row 4 the search passes rows 0 to 3 without a hit and ends on row 4 itself, which
    // counts as found: no message comes.
    Press(Qt::Key_F3);
    EXPECT_EQ(View()->GetCurrentRow(), 4);
    EXPECT_TRUE(m_host.GetMessages().empty());
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(FindCommandsTest, TextNotFoundIsToldAndTheCurrentRowStays)
{
    OpenMarch();
    View()->SetCurrentRow(2);
    FindTyped("Lodging", true);
    ASSERT_EQ(m_host.GetMessages(), (std::vector<std::string>{"Cannot find \"Lodging\"."}));
    // The message box follows the Find dialog in the record, so it is the last one asked.
    EXPECT_EQ(m_host.GetAsked().back().m_box.m_strCaption, "Folvane");
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    // Find Next repeats it, and says it again.
    m_host.AnswerMessageBox(IDOK);
    Press(Qt::Key_F3);
    EXPECT_EQ(m_host.GetMessages().size(), 2u);
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// A cancelled dialog leaves no search behind, so the second F3 opens Find again and the count goes
// from 1 to 2.
TEST_F(FindCommandsTest, FindNextWithoutASearchOpensFindAndCancelChangesNothing)
{
    OpenMarch();
    View()->SetCurrentRow(0);
    m_host.OnDialog([](CDialog& d) { CScriptedModalHost::Click(d, IDCANCEL); });
    Press(Qt::Key_F3);
    EXPECT_EQ(FindDialogsAsked(), 1);
    EXPECT_EQ(View()->GetCurrentRow(), 0);
    // Still no search to repeat.
    m_host.OnDialog([](CDialog& d) {
        CScriptedModalHost::Type(d, IDC_FIND_WHAT, "groc");
        CScriptedModalHost::Click(d, IDOK);
    });
    Press(Qt::Key_F3);
    EXPECT_EQ(FindDialogsAsked(), 2);
    EXPECT_EQ(View()->GetCurrentRow(), 2);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(FindCommandsTest, BothAreGreyInAnEmptyLedger)
{
    Open({});
    EXPECT_FALSE(IsEnabled(ID_FIND));
    EXPECT_FALSE(IsEnabled(ID_FIND_NEXT));
    // A greyed command must not run from its key either: nothing may be asked.
    Press(Qt::Key_F, Qt::ControlModifier);
    Press(Qt::Key_F3);
    EXPECT_TRUE(m_host.GetAsked().empty());
    AddEntry();
    EXPECT_TRUE(IsEnabled(ID_FIND));
    EXPECT_TRUE(IsEnabled(ID_FIND_NEXT));
}

TEST_F(FindCommandsTest, TheEntryFoundIsScrolledIntoView)
{
    std::vector<Entry> entries;
    for (int i = 0; i < 60; ++i)
        entries.push_back({1 + i / 3, 100, true, "C" + std::to_string(i), i == 57 ? "Insurance" : "Fuel"});
    Open(entries);
    View()->SetCurrentRow(0);
    FindTyped("insur");
    ASSERT_EQ(View()->GetCurrentRow(), 57);
    // Row 57 spans 57 * h to 58 * h; both edges must lie within the client area, so a row cut off
    // at the bottom fails.
    const int h = View()->GetRowSize().cy;
    const int top = View()->GetScrollPosition().y;
    EXPECT_GE(57 * h, top);
    EXPECT_LE(58 * h, top + View()->GetClientRect().Height());

    // Scrolled away from it, the only entry that holds the text is found
    // again: it stays current and comes back into view.
    View()->ScrollToPosition({0, 0});
    Press(Qt::Key_F3);
    EXPECT_EQ(View()->GetCurrentRow(), 57);
    EXPECT_GE(57 * h, View()->GetScrollPosition().y);
    EXPECT_LE(58 * h, View()->GetScrollPosition().y + View()->GetClientRect().Height());
    EXPECT_TRUE(m_host.GetMessages().empty());
}

TEST(FindFromTest, LetterCaseIsFoldedForWindows1252LettersOnly)
{
    struct Case {
        const char* m_pszMemo;
        const char* m_pszWhat;
        bool m_bFound;
    };
    // Some literals are split because a hex escape swallows the hex digits after it: "\x8Aarf"
    // would read the a as part of the number. Ÿ and ÿ are a pair that does not lie 0x20 apart,
    // while × and ÷ do and are still no pair, so folding by a fixed offset would fail here.
    const Case cases[] = {
        {"Groceries", "GROCERIES", true},
        {"\xC9t\xE9", "\xE9T\xC9", true},  // Été
        {"\x8C" "uvre", "\x9Cuv", true},   // Œuvre
        {"\x8A" "arf", "\x9A" "A", true}, // Šarf
        {"\x9F", "\xFF", true},            // Ÿ, ÿ
        {"\xD7", "\xF7", false},           // ×, ÷: not letters
        {"Stra\xDF" "e", "STRASSE", false}, // ß has no single capital
        {"100 \xB5g", "\xB5G", true},
        {"abc", "abcd", false},
    };
    for (const Case& c : cases) {
        CLedgerDoc doc;
        auto* item = new CItem;
        item->m_strMemo = c.m_pszMemo;
        doc.AddItem(item);
        EXPECT_EQ(CLedgerFindCommands::FindFrom(doc, 0, c.m_pszWhat), c.m_bFound ? 0 : -1) << c.m_pszMemo;
    }
}

} // namespace
