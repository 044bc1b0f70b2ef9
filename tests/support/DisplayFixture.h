#pragma once

#include "model/CLedgerDoc.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/CWnd.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

#include <string>

// A fresh configuration folder, the application object whose profile the
// views use (folvane.ini there), and a plain top-level window to hold views.
class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture()
    {
        CQtTestApp::Ensure();
        m_app.SetModulePath("/opt/folvane/folvane");
        m_top.Create(WS_VISIBLE, {0, 0, 700, 400}, nullptr, 0);
    }

    // Appends an entry on the day'th of a calendar of 28-day months from
    // January 2000, so entries added with rising days stay in order.
    static void AddEntry(CLedgerDoc& doc, int day, std::int32_t amount, bool debit, const std::string& code = "",
                         const std::string& memo = "")
    {
        auto* item = new CItem;
        item->m_date = ADate(static_cast<std::uint16_t>(2000 + day / 336), static_cast<std::uint8_t>(1 + day / 28 % 12),
                             static_cast<std::uint8_t>(1 + day % 28));
        item->m_amount.SetAmount(amount);
        item->m_bDebit = debit ? 1 : 0;
        item->m_strCode = code;
        item->m_strMemo = memo;
        doc.AddItem(item);
    }

    CTempHome m_home;
    CWinApp m_app{"Folvane"};
    CWnd m_top;
};
