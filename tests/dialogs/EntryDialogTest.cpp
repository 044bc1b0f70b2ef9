/*
 * Drives the entry dialog through key presses, clicks and typed text, and compares what its fields
 * show and what its members hold afterwards. Run hands an action to a scripted modal host and then
 * opens the dialog, whose DoModal returns once the action has ended it; the action therefore
 * finishes with Enter, Escape or a button. Several tests are tables of cases that write regional
 * settings first and make a new dialog for each case. Amounts are whole cents, and dates are
 * packed into one number.
 */
#include "dialogs/CEntryDialog.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class EntryDialogTest : public ::testing::Test {
protected:
    // Qt widgets cannot be made before a QApplication exists.
    void SetUp() override { CQtTestApp::Ensure(); }

    // Runs the dialog, with the action on it while it is open.
    int Run(CEntryDialog& dialog, std::function<void(CDialog&)> action)
    {
        // DoModal does not return until the dialog ends, so the action has to be in the host's
        // hands first.
        m_host.OnDialog(std::move(action));
        const int result = dialog.DoModal();
        EXPECT_EQ(m_host.GetUnexpected(), 0);
        return result;
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    static std::string Shown(CDialog& d, unsigned id) { return d.GetDlgItemText(id); }
    static void Press(CDialog& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Falls back to the dialog when no widget has the focus; Keys and KeysUtf8 have no such
        // fallback and need a focused field.
        QTest::keyClick(Focus() ? Focus() : d.GetWidget(), key, modifiers);
    }
    // Typed where the focus is, as a person types.
    static void Keys(const std::string& text) { QTest::keyClicks(Focus(), CQtText::ToQString(text)); }
    // Characters beyond ASCII, each arriving as one key press with its text,
    // as a keyboard layout or an input method sends them.
    static void KeysUtf8(const char* utf8)
    {
        // Splitting by code point keeps a character beyond U+FFFF, which is two units in a
        // QString, in one key press.
        for (char32_t u : QString::fromUtf8(utf8).toUcs4())
            QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QString::fromUcs4(&u, 1), Qt::NoModifier);
    }

    // Supplies the regional settings; tests change them with SetIntl before they make a dialog.
    CTempHome m_home;
    CScriptedModalHost m_host;
};

TEST_F(EntryDialogTest, OpensWithTheMembersShownAndTheFocusInMemo)
{
    // Both choices are tried, so that a radio button checked by default cannot pass for the right
    // one.
    for (int choice : {0, 1}) {
        CEntryDialog dialog(nullptr);
        dialog.m_strCode = "AB123";
        dialog.m_strMemo = "Rent";
        // Packed as day, month and year from the top byte down: 0x19 is 25, 0x0C is 12 and 0x07CA
        // is 1994.
        dialog.m_date.SetPacked(0x190C07CA); // 25 December 1994
        dialog.m_amount.SetAmount(123456);
        dialog.m_nDebitCredit = choice;
        Run(dialog, [&](CDialog& d) {
            EXPECT_EQ(Shown(d, IDC_CODE), "AB123");
            EXPECT_EQ(Shown(d, IDC_MEMO), "Rent");
            EXPECT_EQ(Shown(d, IDC_DATE), "12/25/94");
            EXPECT_EQ(Shown(d, IDC_AMOUNT), "$1,234.56");
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_DEBIT), choice == 0);
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_CREDIT), choice == 1);
            EXPECT_EQ(Focus(), d.GetDlgItemWidget(IDC_MEMO));
            EXPECT_EQ(d.GetWidget()->windowTitle(), "Ledger Entry");
            Press(d, Qt::Key_Escape);
        });
    }
}

// A screen reader names each field by its caption; the amount's is its group's.
TEST_F(EntryDialogTest, EveryFieldIsNamedForScreenReaders)
{
    CEntryDialog dialog(nullptr);
    Run(dialog, [](CDialog& d) {
        for (const auto& [id, name] : std::vector<std::pair<unsigned, QString>>{
                 {IDC_MEMO, "Memo:"}, {IDC_AMOUNT, "Amount"}, {IDC_DATE, "Date:"}, {IDC_CODE, "Code:"}}) {
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.GetDlgItemWidget(id));
            ASSERT_TRUE(field) << id;
            EXPECT_EQ(field->role(), QAccessible::EditableText) << id;
            EXPECT_EQ(field->text(QAccessible::Name), name) << id;
        }
        Press(d, Qt::Key_Escape);
    });
}

TEST_F(EntryDialogTest, ANewDialogHoldsTodayAndZero)
{
    CEntryDialog dialog(nullptr);
    // The dialog is not run here: these are the values its constructor leaves.
    EXPECT_TRUE(dialog.m_strCode.empty());
    EXPECT_TRUE(dialog.m_strMemo.empty());
    EXPECT_EQ(dialog.m_date.GetPacked(), ADate().GetPacked());
    EXPECT_EQ(dialog.m_amount.GetAmount(), 0);
}

TEST_F(EntryDialogTest, TabRunsMemoAmountDateCodeOkCancelAndSkipsTheRadioButtons)
{
    CEntryDialog dialog(nullptr);
    Run(dialog, [](CDialog& d) {
        std::vector<QWidget*> visited;
        // The focus is noted before each Tab, so seven rounds cover the six stops and show that
        // the seventh is Memo again.
        for (int i = 0; i < 7; ++i) {
            visited.push_back(Focus());
            Press(d, Qt::Key_Tab);
        }
        const std::vector<QWidget*> expected{
            d.GetDlgItemWidget(IDC_MEMO), d.GetDlgItemWidget(IDC_AMOUNT), d.GetDlgItemWidget(IDC_DATE),
            d.GetDlgItemWidget(IDC_CODE), d.GetDlgItemWidget(IDOK),       d.GetDlgItemWidget(IDCANCEL),
            d.GetDlgItemWidget(IDC_MEMO)};
        EXPECT_EQ(visited, expected);
        Press(d, Qt::Key_Escape);
    });
}

TEST_F(EntryDialogTest, AccessKeysReachEveryField)
{
    CEntryDialog dialog(nullptr);
    dialog.m_nDebitCredit = 0;
    Run(dialog, [](CDialog& d) {
        for (const auto& [key, id] : std::vector<std::pair<Qt::Key, unsigned>>{
                 {Qt::Key_A, IDC_AMOUNT}, {Qt::Key_T, IDC_DATE}, {Qt::Key_M, IDC_MEMO}}) {
            Press(d, key, Qt::AltModifier);
            EXPECT_EQ(Focus(), d.GetDlgItemWidget(id)) << id;
        }
        Press(d, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_CREDIT));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_DEBIT));
        // "&Debit" and "Co&de:" share D: each press moves on to the other.
        std::vector<QWidget*> reached;
        for (int i = 0; i < 2; ++i) {
            Press(d, Qt::Key_D, Qt::AltModifier);
            reached.push_back(Focus());
        }
        // Which of the two comes first is left open; the test asks that two presses reach both.
        EXPECT_NE(reached[0], reached[1]);
        for (QWidget* w : reached)
            EXPECT_TRUE(w == d.GetDlgItemWidget(IDC_DEBIT) || w == d.GetDlgItemWidget(IDC_CODE));
        Press(d, Qt::Key_Escape);
    });
    // Credit was checked along the way, but Escape ends the dialog without storing, so the member
    // keeps its 0.
    EXPECT_EQ(dialog.m_nDebitCredit, 0);
}

TEST_F(EntryDialogTest, KeysTypedRightAfterAnAccessKeySeeItsChoice)
{
    CEntryDialog dialog(nullptr);
    dialog.m_nDebitCredit = 0;
    // Back to back, as keys typed ahead arrive: no wait between them.
    EXPECT_EQ(Run(dialog,
                  [](CDialog& d) {
                      // Press looks the focus up anew for each key, so Alt+M must have moved it to
                      // Memo by the time Keys runs.
                      Press(d, Qt::Key_C, Qt::AltModifier);
                      Press(d, Qt::Key_M, Qt::AltModifier);
                      Keys("Rent");
                      Press(d, Qt::Key_Return);
                  }),
              IDOK);
    EXPECT_EQ(dialog.m_nDebitCredit, 1);
    EXPECT_EQ(dialog.m_strMemo, "Rent");
}

TEST_F(EntryDialogTest, LeavingTheAmountShowsItInTheRegionalMoneyForm)
{
    struct Case {
        const char* intl;
        const char* typed;
        const char* shown;
    };
    // The sign and the parentheses are dropped, decimals past the shown digits are cut and not
    // rounded (.567 gives .56, and .55 with one digit gives .5), and text without digits is zero.
    // iCurrency=3 puts the symbol behind the amount with a blank, and iLzero=0 leaves out the zero
    // before the separator.
    const Case cases[] = {
        {"", "12", "$12.00"},
        {"", "-12.5", "$12.50"},
        {"", "(1,234.567)", "$1,234.56"},
        {"", "abc", "$0.00"},
        {"sCurrency=DM\niCurrency=3\nsDecimal=,\nsThousand=.", "1234,5", "1.234,50 DM"},
        {"iCurrDigits=1\niLzero=0", ".55", "$.5"},
    };
    for (const Case& c : cases) {
        m_home.SetIntl(c.intl);
        CEntryDialog dialog(nullptr);
        std::string shown;
        Run(dialog, [&](CDialog& d) {
            Press(d, Qt::Key_Tab);
            // The expected values rely on the typed text replacing the field's old $0.00, which
            // Tab has selected.
            Keys(c.typed);
            Press(d, Qt::Key_Tab);
            shown = Shown(d, IDC_AMOUNT);
            Press(d, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, c.shown) << c.typed;
    }
}

TEST_F(EntryDialogTest, LeavingTheDateShowsItInTheShortDatePicture)
{
    // Numbers fill the picture's parts from the left, and parts not typed keep their old value: 7
    // in m/d/yy changes just the month, 31 4 in dd.MM.yyyy the day and month. A day past the
    // month's end becomes its last day, so 2/30/96 gives 29 February and 31 April gives 30 April.
    // Of the two-digit years, 49 is read as 2049 and 50 as 1950.
    struct Case {
        const char* picture;
        const char* typed;
        const char* shown;
    };
    // The date shown before is 5 March 1994.
    const Case cases[] = {
        {"m/d/yy", "7", "7/5/94"},
        {"m/d/yy", "2/30/96", "2/29/96"},
        {"m/d/yyyy", "12/25/49", "12/25/2049"},
        {"m/d/yyyy", "12/25/50", "12/25/1950"},
        {"m/d/yy", "no digits", "3/5/94"},
        {"dd.MM.yyyy", "5.3.94", "05.03.1994"},
        {"dd.MM.yyyy", "31 4", "30.04.1994"},
    };
    for (const Case& c : cases) {
        m_home.SetIntl(std::string("sShortDate=") + c.picture);
        CEntryDialog dialog(nullptr);
        dialog.m_date.SetPacked(0x050307CA);
        std::string shown;
        Run(dialog, [&](CDialog& d) {
            d.GotoDlgCtrl(IDC_DATE);
            Keys(c.typed);
            Press(d, Qt::Key_Tab);
            shown = Shown(d, IDC_DATE);
            Press(d, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, c.shown) << c.picture << " " << c.typed;
    }
}

// Enter while still in a field stores exactly what leaving it would show.
TEST_F(EntryDialogTest, EnterInAFieldStoresWhatLeavingItWouldShow)
{
    struct Case {
        unsigned id;
        const char* typed;
    };
    // Inputs that need correcting stand beside a plain one: a third decimal, a month and day out
    // of range, and 29 February in 1900, which was no leap year.
    for (const Case& c : {Case{IDC_AMOUNT, "1.999"}, Case{IDC_AMOUNT, "12"}, Case{IDC_DATE, "13/45"},
                          Case{IDC_DATE, "2/29/1900"}}) {
        // The expected text is taken from a first dialog that is left by Tab, so the test holds
        // the two paths together whatever the correction rules are.
        std::string leftShows;
        {
            CEntryDialog dialog(nullptr);
            dialog.m_date.SetPacked(0x050307CA);
            Run(dialog, [&](CDialog& d) {
                d.GotoDlgCtrl(c.id);
                Keys(c.typed);
                Press(d, Qt::Key_Tab);
                leftShows = Shown(d, c.id);
                Press(d, Qt::Key_Escape);
            });
        }
        CEntryDialog dialog(nullptr);
        dialog.m_date.SetPacked(0x050307CA);
        EXPECT_EQ(Run(dialog,
                      [&](CDialog& d) {
                          d.GotoDlgCtrl(c.id);
                          Keys(c.typed);
                          Press(d, Qt::Key_Return);
                      }),
                  IDOK);
        EXPECT_EQ(c.id == IDC_AMOUNT ? dialog.m_amount.Format() : dialog.m_date.Format(), leftShows) << c.typed;
    }
}

// Where the decimal separator is empty or is also the thousands separator,
// typed text takes "." for the cents, but the text the field is rewritten
// with does not hold one: that text still stands for the amount it shows,
// however the field is left and however often.
TEST_F(EntryDialogTest, TheAmountShownReadsBackAsItsValueWhateverTheSeparators)
{
    struct Case {
        const char* intl;
        const char* typed;
        std::int32_t amount;
        const char* shown;
    };
    // Read afresh, the rewritten text could mean something else: with no decimal separator 12.50
    // is shown as 1250$, which looks like 1250 whole units, and with a comma in both roles 1,234
    // turns into 1,234,00$. The stored amounts must stay 1250 and 123400 cents. The last case has
    // ordinary separators for comparison.
    const Case cases[] = {
        {"sDecimal=,\nsThousand=,\niCurrency=1", "12.50", 1250, "12,50$"},
        {"sDecimal=,\nsThousand=,\niCurrency=1", "1,234", 123400, "1,234,00$"},
        {"sDecimal=\niCurrency=1", "12.50", 1250, "1250$"},
        {"sDecimal=\niCurrency=1", "1,234", 123400, "1,23400$"},
        {"sDecimal=.\nsThousand=.", "1234.5", 123450, "$1.234.50"},
        {"", "1,234.5", 123450, "$1,234.50"},
    };
    // Enter in the field, Enter after one Tab out of it, and Enter after the field was left twice,
    // the second time holding the rewritten text.
    enum class Leave { enter, tabThenOk, tabBackAndOnThenOk };
    for (const Case& c : cases) {
        m_home.SetIntl(c.intl);
        for (Leave leave : {Leave::enter, Leave::tabThenOk, Leave::tabBackAndOnThenOk}) {
            CEntryDialog dialog(nullptr);
            // Starts as the expected text because the Enter path does not read the field; there
            // the stored amount alone is the test.
            std::string shown = c.shown;
            EXPECT_EQ(Run(dialog,
                          [&](CDialog& d) {
                              d.GotoDlgCtrl(IDC_AMOUNT);
                              Keys(c.typed);
                              if (leave != Leave::enter) {
                                  Press(d, Qt::Key_Tab);
                                  shown = Shown(d, IDC_AMOUNT);
                              }
                              if (leave == Leave::tabBackAndOnThenOk) {
                                  // Back into the amount, which now holds its own rewritten text,
                                  // and out again: a second reading must not change the value.
                                  Press(d, Qt::Key_Tab, Qt::ShiftModifier);
                                  Press(d, Qt::Key_Tab);
                              }
                              Press(d, Qt::Key_Return);
                          }),
                      IDOK);
            EXPECT_EQ(shown, c.shown) << c.intl << " " << c.typed;
            EXPECT_EQ(dialog.m_amount.GetAmount(), c.amount) << c.intl << " " << c.typed << " " << static_cast<int>(leave);
        }
        // An entry's amount opened and left alone is stored as it was.
        CEntryDialog dialog(nullptr);
        // Here nothing is typed: the dialog formats the amount itself, and leaving the field must
        // not reread it as another value.
        dialog.m_amount.SetAmount(c.amount);
        EXPECT_EQ(Run(dialog,
                      [](CDialog& d) {
                          d.GotoDlgCtrl(IDC_AMOUNT);
                          Press(d, Qt::Key_Tab);
                          Press(d, Qt::Key_Return);
                      }),
                  IDOK);
        EXPECT_EQ(dialog.m_amount.GetAmount(), c.amount) << c.intl << " opened";
    }
}

TEST_F(EntryDialogTest, OkStoresEveryFieldAndTheChoice)
{
    CEntryDialog dialog(nullptr);
    dialog.m_nDebitCredit = 0;
    EXPECT_EQ(Run(dialog,
                  [](CDialog& d) {
                      Keys("Groceries");
                      Press(d, Qt::Key_Tab);
                      Keys("42.10");
                      Press(d, Qt::Key_Tab);
                      Keys("1/2/95");
                      Press(d, Qt::Key_Tab);
                      Keys("X7");
                      QTest::mouseClick(d.GetDlgItemWidget(IDC_CREDIT), Qt::LeftButton);
                      QTest::mouseClick(d.GetDlgItemWidget(IDOK), Qt::LeftButton);
                  }),
              IDOK);
    EXPECT_EQ(dialog.m_strMemo, "Groceries");
    EXPECT_EQ(dialog.m_amount.GetAmount(), 4210);
    // Day 2, month 1, year 0x07CB or 1995: the typed 1/2/95 is read month first.
    EXPECT_EQ(dialog.m_date.GetPacked(), 0x020107CBu);
    EXPECT_EQ(dialog.m_strCode, "X7");
    EXPECT_EQ(dialog.m_nDebitCredit, 1);
}

TEST_F(EntryDialogTest, ClickingCancelReformatsTheFieldLeftAndEndsWithCancel)
{
    CEntryDialog dialog(nullptr);
    std::string shownAtCancel;
    QLineEdit* amount = nullptr;
    EXPECT_EQ(Run(dialog,
                  [&](CDialog& d) {
                      amount = static_cast<QLineEdit*>(d.GetDlgItemWidget(IDC_AMOUNT));
                      // The click both takes the focus from the field and ends the dialog, so the
                      // action has no moment in between to read the text; the signal records each
                      // change, and the last one stays.
                      QObject::connect(amount, &QLineEdit::textChanged,
                                       [&](const QString& t) { shownAtCancel = CQtText::FromQString(t); });
                      d.GotoDlgCtrl(IDC_AMOUNT);
                      Keys("7");
                      QTest::mouseClick(d.GetDlgItemWidget(IDCANCEL), Qt::LeftButton);
                  }),
              IDCANCEL);
    EXPECT_EQ(shownAtCancel, "$7.00");
}

TEST_F(EntryDialogTest, TextOutsideWindows1252BecomesAQuestionMarkAsItIsTyped)
{
    CEntryDialog dialog(nullptr);
    std::string shown;
    Run(dialog, [&](CDialog& d) {
        // The text holds é, which Windows-1252 has, then a Polish letter and an emoji, which it
        // has not, then the euro sign, which it has at 0x80.
        KeysUtf8("Caf\xC3\xA9 \xC5\x82\xF0\x9F\x98\x80 \xE2\x82\xAC");
        // The cursor goes back before the euro sign so that a replaced character is also tried in
        // the middle of the text.
        QTest::keyClick(Focus(), Qt::Key_Left);
        KeysUtf8("\xD0\x96");
        shown = static_cast<QLineEdit*>(d.GetDlgItemWidget(IDC_MEMO))->text().toStdString();
        Press(d, Qt::Key_Return);
    });
    // The emoji gives one question mark and not two, since a character is replaced as a whole.
    EXPECT_EQ(shown, "Caf\xC3\xA9 ?? ?\xE2\x82\xAC");
    // The member holds one byte a character: é is E9 and the euro sign 80.
    EXPECT_EQ(dialog.m_strMemo, "Caf\xE9 ?? ?\x80");
}

TEST_F(EntryDialogTest, CodeAndMemoHoldAsMuchAsALedgerFileStores)
{
    // 65535 is the largest length a 16-bit count can hold.
    const std::string longest(65535, 'm');
    for (unsigned id : {IDC_MEMO, IDC_CODE}) {
        CEntryDialog dialog(nullptr);
        dialog.m_strMemo = dialog.m_strCode = longest;
        Run(dialog, [&](CDialog& d) {
            auto* edit = static_cast<QLineEdit*>(d.GetDlgItemWidget(id));
            edit->setFocus();
            // The cursor stands at the end with nothing selected, so xyz could only lengthen the
            // text; a selection would be replaced instead.
            edit->end(false);
            QTest::keyClicks(edit, "xyz");
            Press(d, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.m_strMemo, longest);
        EXPECT_EQ(dialog.m_strCode, longest);
    }
}

// Enter presses the push button that has the focus; elsewhere it presses OK.
TEST_F(EntryDialogTest, EnterPressesTheFocusedButtonElseOk)
{
    struct Case {
        int tabs; // from Memo; negative for Shift+Tab
        int result;
    };
    // The tab order from Memo is Amount, Date, Code, OK, Cancel: 3 is Code, 4 OK, 5 Cancel and 6
    // Memo again; backwards, -1 is Cancel and -2 OK.
    const Case cases[] = {
        {0, IDOK}, {3, IDOK}, {4, IDOK}, {5, IDCANCEL}, {-1, IDCANCEL}, {-2, IDOK}, {6, IDOK},
    };
    for (const Case& c : cases) {
        CEntryDialog dialog(nullptr);
        dialog.m_strMemo = "Wage";
        dialog.m_nDebitCredit = 0;
        const int result = Run(dialog, [&](CDialog& d) {
            Keys("Rent");
            for (int i = 0; i < std::abs(c.tabs); ++i)
                Press(d, Qt::Key_Tab, c.tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
            Press(d, Qt::Key_Return);
        });
        EXPECT_EQ(result, c.result) << c.tabs << " tabs";
        // Rent was typed before the button was reached, so finding Wage shows that Cancel stored
        // nothing.
        EXPECT_EQ(dialog.m_strMemo, c.result == IDOK ? "Rent" : "Wage") << c.tabs << " tabs";
    }
}

// Alt with a key that is no access key types nothing; with Shift it acts as
// without.
TEST_F(EntryDialogTest, AnAltChordNeverTypes)
{
    struct Case {
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        unsigned focus;
        int choice;
    };
    const auto alt = Qt::AltModifier;
    const auto altShift = Qt::AltModifier | Qt::ShiftModifier;
    // The first three rows and the last press chords without an access key, each in a different
    // field: Memo, Date, Amount and Code. The other rows add Shift to a real access key.
    const Case cases[] = {
        {{{Qt::Key_O, alt}}, IDC_MEMO, 0},
        {{{Qt::Key_T, alt}, {Qt::Key_9, alt}}, IDC_DATE, 0},
        {{{Qt::Key_A, alt}, {Qt::Key_Q, alt}, {Qt::Key_Z, altShift}}, IDC_AMOUNT, 0},
        {{{Qt::Key_A, alt}, {Qt::Key_M, altShift}}, IDC_MEMO, 0},
        {{{Qt::Key_T, altShift}}, IDC_DATE, 0},
        {{{Qt::Key_C, altShift}}, IDC_CREDIT, 1},
        {{{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_X, alt}}, IDC_CODE, 0},
    };
    for (const Case& c : cases) {
        CEntryDialog dialog(nullptr);
        dialog.m_strMemo = "Wage";
        dialog.m_strCode = "K9";
        dialog.m_date.SetPacked(0x010307CA); // 1 March 1994
        dialog.m_amount.SetAmount(1250);
        dialog.m_nDebitCredit = 0;
        std::vector<std::string> shown;
        QWidget* focus = nullptr;
        QWidget* expectedFocus = nullptr;
        Run(dialog, [&](CDialog& d) {
            for (const auto& [key, modifiers] : c.keys)
                Press(d, key, modifiers);
            for (unsigned id : {IDC_MEMO, IDC_AMOUNT, IDC_DATE, IDC_CODE})
                shown.push_back(Shown(d, id));
            focus = Focus();
            expectedFocus = d.GetDlgItemWidget(c.focus);
            Press(d, Qt::Key_Return);
        });
        const auto trace = ::testing::PrintToString(c.keys.back().first);
        EXPECT_EQ(shown, (std::vector<std::string>{"Wage", "$12.50", "3/1/94", "K9"})) << trace;
        EXPECT_EQ(focus, expectedFocus) << trace;
        EXPECT_EQ(dialog.m_strMemo, "Wage") << trace;
        EXPECT_EQ(dialog.m_strCode, "K9") << trace;
        EXPECT_EQ(dialog.m_date.GetPacked(), 0x010307CAu) << trace;
        EXPECT_EQ(dialog.m_nDebitCredit, c.choice) << trace;
    }
}

// The position of the first character the field shows.
int FirstShown(QLineEdit* edit)
{
    // Painting settles how far a QLineEdit is scrolled, so the field is rendered once before it is
    // asked.
    edit->grab();
    const QRect inside = edit->contentsRect();
    // The point lies three pixels in from the left edge, at the first visible character; 0 means
    // that the text is shown from its start.
    return edit->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
}

TEST_F(EntryDialogTest, AFieldShowsTheStartOfALongTextWhenOpenedAndReformatted)
{
    const std::string memo = "Quarterly rent for the warehouse on the north side of the river, paid in advance";
    struct Case {
        const char* intl;
        unsigned id;
        const char* typed; // into the field and left, or nothing
        const char* shown;
    };
    // Rows without typed text look at the field as opened, the others after it was typed in and
    // left. A text wider than its field would show its end if the cursor were left there.
    const Case cases[] = {
        {"", IDC_AMOUNT, nullptr, "$21,000,000.00"},
        {"", IDC_MEMO, nullptr, memo.c_str()},
        {"", IDC_CODE, nullptr, memo.c_str()},
        {"", IDC_AMOUNT, "21000000", "$21,000,000.00"},
        {"sCurrency=EUR\niCurrency=3", IDC_AMOUNT, "12345.67", "12,345.67 EUR"},
        {"sShortDate=yyyy.....MM.....dd", IDC_DATE, "1994 9 30", "1994.....09.....30"},
    };
    for (const Case& c : cases) {
        m_home.SetIntl(c.intl);
        CEntryDialog dialog(nullptr);
        dialog.m_strMemo = memo;
        dialog.m_strCode = memo;
        dialog.m_amount.SetAmount(2100000000);
        std::string shown;
        // -1 is no text position, so a check that never ran cannot pass.
        int first = -1;
        Run(dialog, [&](CDialog& d) {
            auto* edit = static_cast<QLineEdit*>(d.GetDlgItemWidget(c.id));
            if (c.typed) {
                d.GotoDlgCtrl(c.id);
                Keys(c.typed);
                Press(d, Qt::Key_Tab);
            }
            shown = Shown(d, c.id);
            first = FirstShown(edit);
            Press(d, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(first, 0) << c.shown;
    }
}

TEST_F(EntryDialogTest, ArrowKeysMoveBetweenDebitAndCreditCheckingTheOneReached)
{
    // With two buttons each arrow here leads to the other one, and going past either end comes
    // round: Down from Credit is Debit, and Up from Debit is Credit.
    struct Case {
        Qt::Key key;
        unsigned reached;
    };
    // From Debit, one key after another.
    const Case cases[] = {
        {Qt::Key_Down, IDC_CREDIT}, {Qt::Key_Down, IDC_DEBIT}, {Qt::Key_Up, IDC_CREDIT},
        {Qt::Key_Left, IDC_DEBIT},  {Qt::Key_Right, IDC_CREDIT},
    };
    CEntryDialog dialog(nullptr);
    dialog.m_nDebitCredit = 0;
    EXPECT_EQ(Run(dialog,
                  [&](CDialog& d) {
                      // Alt+D is shared with "Co&de:": it moves on to Debit.
                      for (int i = 0; i < 2 && Focus() != d.GetDlgItemWidget(IDC_DEBIT); ++i)
                          Press(d, Qt::Key_D, Qt::AltModifier);
                      // The expected results count from Debit, so the arrows are not tried from
                      // anywhere else.
                      ASSERT_EQ(Focus(), d.GetDlgItemWidget(IDC_DEBIT));
                      ASSERT_TRUE(d.IsDlgButtonChecked(IDC_DEBIT));
                      for (const Case& c : cases) {
                          Press(d, c.key);
                          EXPECT_EQ(Focus(), d.GetDlgItemWidget(c.reached));
                          EXPECT_TRUE(d.IsDlgButtonChecked(c.reached));
                          EXPECT_FALSE(d.IsDlgButtonChecked(c.reached == IDC_DEBIT ? IDC_CREDIT : IDC_DEBIT));
                      }
                      Press(d, Qt::Key_Return);
                  }),
              IDOK);
    EXPECT_EQ(dialog.m_nDebitCredit, 1);
}

// The "&Amount" caption stands on its frame's top line: the line, seen at
// the box's right end, lies between the caption's highest and lowest ink.
TEST_F(EntryDialogTest, TheAmountCaptionStandsOnItsFramesTopLine)
{
    CEntryDialog dialog(nullptr);
    QImage image;
    QRect caption;
    Run(dialog, [&](CDialog& d) {
        const auto boxes = d.GetWidget()->findChildren<QGroupBox*>();
        ASSERT_EQ(boxes.size(), 1);
        QGroupBox* box = boxes[0];
        EXPECT_EQ(box->title(), "&Amount");
        image = box->grab().toImage();
        const QFontMetrics metrics(box->font());
        // An area about as wide as the caption, in the upper half of the box, in which its ink is
        // looked for.
        caption = QRect(0, 0, metrics.averageCharWidth() + metrics.horizontalAdvance("Amount") + 2, box->height() / 2);
        Press(d, Qt::Key_Escape);
    });
    ASSERT_FALSE(image.isNull());
    // Serves as the background colour that ink is told apart from.
    const QColor inside = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    auto ink = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.lightness() - inside.lightness()) > 20;
    };
    int line = -1;
    // The caption does not reach the right edge, so going down from the top there, the first ink
    // met is the frame's line.
    for (int y = 0; y < image.height() && line < 0; ++y)
        if (ink(image.width() - 4, y))
            line = y;
    int top = image.height();
    int bottom = -1;
    // The frame's row is left out, so that the line itself cannot pass for a part of the caption.
    // With no ink found, bottom stays -1 and the test stops below.
    for (int y = 0; y < caption.height(); ++y)
        for (int x = caption.left() + 2; x < caption.right(); ++x)
            if (ink(x, y) && y != line) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(line, 0);
    ASSERT_GE(bottom, 0);
    // Rows count downwards: ink above the line and ink below it mean that the line runs through
    // the caption's height.
    EXPECT_LT(top, line);
    EXPECT_GT(bottom, line);
}

} // namespace

// An amount past the range is refused with a message whether the user leaves
// the field for another or presses Enter in it; the focus stays in the field
// with the text as typed, and nothing is stored as the nearest end.
TEST_F(EntryDialogTest, AnAmountPastTheRangeIsRefusedAndKeepsTheFocus)
{
    struct Case {
        const char* intl;
        const char* typed;
        Qt::Key leaveWith;
        const char* message;
    };
    // The range ends at 2147483647 cents, the largest signed 32-bit number. 21474836.48 is one
    // cent past it, and the DM row shows that the message gives the limit in the regional form.
    const Case cases[] = {
        {"", "99999999", Qt::Key_Tab, "Please enter an amount no larger than $21,474,836.47."},
        {"", "99999999", Qt::Key_Return, "Please enter an amount no larger than $21,474,836.47."},
        {"", "21474836.48", Qt::Key_Tab, "Please enter an amount no larger than $21,474,836.47."},
        {"", "21,474,837", Qt::Key_Return, "Please enter an amount no larger than $21,474,836.47."},
        {"sCurrency=DM\niCurrency=3\nsDecimal=,\nsThousand=.", "21.474.836,48", Qt::Key_Tab,
         "Please enter an amount no larger than 21.474.836,47 DM."},
    };
    for (const Case& c : cases) {
        m_home.SetIntl(c.intl);
        CEntryDialog dialog(nullptr);
        dialog.m_amount.SetAmount(500);
        bool focusInAmount = false;
        bool ended = true;
        std::string shown;
        // A fresh host for each row, so that its script and its messages hold nothing from the row
        // before.
        CScriptedModalHost host;
        host.OnDialog([&](CDialog& d) {
            d.GotoDlgCtrl(IDC_AMOUNT);
            Keys(c.typed);
            Press(d, c.leaveWith);
            focusInAmount = Focus() == d.GetDlgItemWidget(IDC_AMOUNT);
            ended = d.IsEnded();
            shown = Shown(d, IDC_AMOUNT);
            // An amount within the range, so that this Enter ends the dialog and DoModal returns.
            Keys("12");
            Press(d, Qt::Key_Return);
        });
        host.AnswerMessageBox(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(host.GetUnexpected(), 0) << c.typed;
        EXPECT_TRUE(host.IsScriptDone()) << c.typed;
        const std::vector<std::string> messages = host.GetMessages();
        // Exactly one, so a refusal is not reported a second time for the same attempt to leave.
        ASSERT_EQ(messages.size(), 1u) << c.typed << " " << c.leaveWith << " " << (messages.empty() ? "" : messages.back());
        EXPECT_EQ(messages.back(), c.message);
        EXPECT_TRUE(focusInAmount) << c.typed;
        EXPECT_FALSE(ended) << c.typed;
        EXPECT_EQ(shown, c.typed);
        // The refused text was selected, so typing replaced it.
        EXPECT_EQ(dialog.m_amount.GetAmount(), 1200) << c.typed;
    }
}

// Leaving an amount past the range for Cancel, or by Escape, ends the dialog
// without a word.
TEST_F(EntryDialogTest, CancellingDropsAnAmountPastTheRangeWithoutAMessage)
{
    // A click on Cancel takes the focus from the amount, which for another field would bring the
    // refusal; Escape ends the dialog from within the field.
    for (bool click : {true, false}) {
        CEntryDialog dialog(nullptr);
        EXPECT_EQ(Run(dialog,
                      [&](CDialog& d) {
                          d.GotoDlgCtrl(IDC_AMOUNT);
                          Keys("99999999");
                          if (click)
                              QTest::mouseClick(d.GetDlgItemWidget(IDCANCEL), Qt::LeftButton);
                          else
                              Press(d, Qt::Key_Escape);
                      }),
                  IDCANCEL);
        EXPECT_TRUE(m_host.GetMessages().empty());
    }
}
