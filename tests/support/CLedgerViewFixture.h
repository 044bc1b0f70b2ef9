#pragma once

#include "display/CLedgerView.h"
#include "tests/support/CAppFixture.h"

#include <Qt>

#include <cstdint>
#include <string>
#include <vector>

// The started program on a ledger of a few entries in March 1994, driven
// through its window with real keys and clicks. Today is 5 March 1994.
class CLedgerViewFixture : public CAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Entry {
        int m_nDay;
        std::int32_t m_lAmount;
        bool m_bDebit;
        std::string m_strCode;
        std::string m_strMemo = "";
    };

    // Starts the program on a ledger file holding these entries, shown.
    void Open(const std::vector<Entry>& entries);
    // Starts the program on a ledger of 32,767 entries, the most a file holds.
    void OpenFull();
    CLedgerView* View() const;
    void Show();
    void Activate() const;
    // A key pressed while the table has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void DoubleClickRow(int row) const;
    // The codes of the ledger's entries, in order.
    std::vector<std::string> Codes() const;
    // Whether the command's update rule lets it run.
    bool IsEnabled(unsigned command) const;
};
