/*
 * Starts the program on a ledger file built for the test and drives its table through Qt's test
 * input. Open and OpenFull write the file, pass its path as the command line and then call Show,
 * so the entries go through the program's own loading. The input helpers and IsEnabled use the
 * frame or the view without a check, so they need one of those calls to have succeeded first.
 */
#include "tests/support/CLedgerViewFixture.h"

#include "platform/core/CArchive.h"
#include "platform/core/CClock.h"
#include "platform/ui/window/CCmdUI.h"
#include "platform/ui/docview/CFrameWnd.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void CLedgerViewFixture::SetUp()
{
    CAppFixture::SetUp();
    std::tm today{};
    // A std::tm counts years from 1900 and months from 0, so 94, 2 and 5 mean 5 March 1994.
    today.tm_year = 94;
    today.tm_mon = 2;
    today.tm_mday = 5;
    CClock::SetTodayForTesting(today);
}

void CLedgerViewFixture::TearDown()
{
    CClock::SetTodayForTesting(std::nullopt);
    CAppFixture::TearDown();
}

void CLedgerViewFixture::Open(const std::vector<Entry>& entries)
{
    CLedgerDoc doc;
    for (const Entry& e : entries) {
        auto* item = new CItem;
        item->m_date = ADate(1994, 3, static_cast<std::uint8_t>(e.m_nDay));
        item->m_amount.SetAmount(e.m_lAmount);
        item->m_bDebit = e.m_bDebit ? 1 : 0;
        item->m_strCode = e.m_strCode;
        item->m_strMemo = e.m_strMemo;
        doc.AddItem(item);
    }
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    Start(WriteLedger("march.fvn", bytes).string());
    Show();
}

void CLedgerViewFixture::OpenFull()
{
    // Written as bytes: adding entries one by one would sort each time.
    std::vector<std::uint8_t> bytes = {'F', 'O', 'L', 'V', 0xFF, 0x7F};
    // The header bytes 0xFF 0x7F are the count 32,767, low byte first, so the number of records
    // appended here must match it.
    for (int i = 0; i < CLedgerDoc::kMaxItems; ++i)
        bytes.insert(bytes.end(), {0, 0, 1, 1, 0xCA, 0x07, 0, 1, 0, 0, 0, 0});
    Start(WriteLedger("full.fvn", bytes).string());
    Show();
}

void CLedgerViewFixture::Show()
{
    Frame()->ActivateFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()->GetWidget()));
    ASSERT_TRUE(View());
}

CLedgerView* CLedgerViewFixture::View() const
{
    // Gives null when the active view is of another class or there is none, which Show turns into
    // a test failure.
    return dynamic_cast<CLedgerView*>(Frame()->GetActiveView());
}

void CLedgerViewFixture::Activate() const
{
    // Without a window manager nothing gives the main window back its
    // activation when a dialog closes; keys go to the active window.
    QApplication::setActiveWindow(Frame()->GetWidget());
}

void CLedgerViewFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    Activate();
    QTest::keyClick(View()->GetClientWidget(), key, modifiers);
}

void CLedgerViewFixture::DoubleClickRow(int row) const
{
    const int height = View()->GetRowSize().cy;
    // Aims at the middle of the row, counted from the top of the client area: with rows 20 high,
    // row 2 gives y = 40 + 10 = 50.
    const QPoint point(10, row * height + height / 2);
    QWidget* client = View()->GetClientWidget();
    Activate();
    // A double click starts with a press that makes the row current.
    QTest::mouseClick(client, Qt::LeftButton, {}, point);
    QTest::mouseDClick(client, Qt::LeftButton, {}, point);
}

std::vector<std::string> CLedgerViewFixture::Codes() const
{
    std::vector<std::string> codes;
    for (int i = 0; i < Doc()->GetItemCount(); ++i)
        codes.push_back(Doc()->GetItem(i)->m_strCode);
    return codes;
}

bool CLedgerViewFixture::IsEnabled(unsigned command) const
{
    CCmdUI ui(command);
    // OnCmdMsg has to run first, because m_bEnabled is read after the handlers had their chance to
    // set it. A command that nothing handles counts as disabled.
    return Frame()->OnCmdMsg(command, &ui) && ui.m_bEnabled;
}
