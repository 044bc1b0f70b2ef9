/*
 * Feeds the CSV and QIF readers inputs they refuse and checks which way out the refused batch
 * offers: a list of account names, a choice of date order, or neither. A row of the table holds a
 * callable that makes the batch and the two offers expected of it. The readers run only in the
 * loop at the end, so the date setting made at the top is in place before the first read.
 */
#include "interchange/csv/CCsvReader.h"
#include "interchange/qif/CQifReader.h"
#include "tests/interchange/InterchangeFixture.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A refusal that a choice of account or of date order would settle says so
// beside its reason, for the window to ask; any other offers nothing.
TEST(ImportChoices, RefusalsOfferWhatAChoiceWouldSettle)
{
    CTempHome home;
    // With the month first, 13/01/25 does not fit the settings, as 13 is no month. It still reads
    // as 13 January 2025 with the day first or 25 January 2013 with the year first, so only a
    // choice can settle it.
    home.SetIntl("sShortDate=M/d/yy");
    using Strings = std::vector<std::string>;
    struct Case {
        const char* m_pszName;
        std::function<CImportBatch()> m_read;
        Strings m_accounts;
        bool m_bDates;
    };
    const std::string qifAccounts = "!Account\nNChecking\n^\n!Type:Bank\nD01/05/2025\nT-1\n^\n"
                                    "!Account\nNSavings\n^\n!Type:Bank\nD01/06/2025\nT2\n^\n";
    const Case cases[] = {
        {"CSV of two accounts",
         [] { return ReadWith<CCsvReader>("Date,Account,Amount\n2025-01-05,Checking,1\n2025-01-06,Savings,2\n"); },
         {"Checking", "Savings"}, false},
        {"QIF of two accounts", [&] { return ReadWith<CQifReader>(qifAccounts); }, {"Checking", "Savings"}, false},
        {"dates of two orders, the settings' not among them",
         [] { return ReadWith<CQifReader>("!Type:Bank\nD13/01/25\nT1\n^\n"); }, {}, true},
        {"dates of no single order",
         [] { return ReadWith<CQifReader>("!Type:Bank\nD13/01/2025\nT1\n^\nD01/13/2025\nT1\n^\n"); }, {}, true},
        {"an account chosen that the file lacks",
         [&] {
             // The choice has been made here and names neither account, so the refusal lists none
             // to choose from.
             CImportOptions options;
             options.m_strAccount = "Cash";
             return ReadWith<CQifReader>(qifAccounts, options);
         },
         {}, false},
        {"a bad amount", [] { return ReadWith<CQifReader>("!Type:Bank\nD01/05/2025\nTx\n^\n"); }, {}, false},
    };
    for (const Case& c : cases) {
        const CImportBatch batch = c.m_read();
        EXPECT_FALSE(batch.IsGood()) << c.m_pszName;
        EXPECT_EQ(batch.OfferedAccounts(), c.m_accounts) << c.m_pszName;
        EXPECT_EQ(batch.OffersDateOrders(), c.m_bDates) << c.m_pszName;
    }
}

} // namespace
