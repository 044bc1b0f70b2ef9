// Any win.ini: the texts of amounts, dates, the ledger's samples and the entry
// line stay within their bounds, and typed texts taken from the same file parse
// into range. [fuzz] money= and date= hold the typed texts.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/CEntryLine.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CProfile.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome().WriteFile("win.ini", std::string(reinterpret_cast<const char*>(data), size));
    for (std::int32_t amount : {0, 7, -7, 123456789, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()}) {
        AMoney money;
        FuzzCheck(money.GetSymbol().size() <= 31, "the symbol is at most 31 characters");
        money.SetAmount(amount);
        FuzzCheck(money.Format().size() <= AMoney::kMaxText, "an amount's text is bounded");
    }
    AMoney typed;
    typed.Parse(CProfile::GetProfileString("fuzz", "money", "", 1023).c_str());
    FuzzCheck(typed.GetAmount() >= 0, "a typed amount is never negative");
    FuzzCheck(typed.Format().size() <= AMoney::kMaxText, "a typed amount's text is bounded");

    ADate date(1994, 12, 25);
    FuzzCheck(date.Format().size() <= ADate::kMaxText, "a date's text is bounded");
    date.Parse(CProfile::GetProfileString("fuzz", "date", "", 1023).c_str());
    FuzzCheck(date.GetMonth() >= 1 && date.GetMonth() <= 12 && date.GetDay() >= 1
                  && date.GetDay() <= ADate::DaysInMonth(date.GetYear(), date.GetMonth()),
              "a typed date is in the calendar");
    FuzzCheck(date.Format().size() <= ADate::kMaxText, "a typed date's text is bounded");

    CLedgerDoc doc;
    FuzzCheck(doc.m_strSampleDate.size() <= ADate::kMaxText && doc.m_strSampleAmount.size() <= AMoney::kMaxText,
              "the samples are bounded");
    CItem item;
    FuzzCheck(CEntryLine::Build(item).size() <= 3 + ADate::kMaxText + AMoney::kMaxText, "an entry line is bounded");
    return 0;
}
