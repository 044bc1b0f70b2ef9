// Typed dates: any text leaves a date in the calendar, and a date's own text
// reads back to it.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/ADate.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ADate date(1994, 3, 5);
    date.Parse(text.c_str());
    FuzzCheck(date.GetMonth() >= 1 && date.GetMonth() <= 12 && date.GetDay() >= 1
                  && date.GetDay() <= ADate::DaysInMonth(date.GetYear(), date.GetMonth()),
              "a typed date is in the calendar");
    // Two-digit years read back only within the century the picture's rule gives.
    if (date.GetYear() >= 1950 && date.GetYear() <= 2049) {
        ADate again(2000, 1, 1);
        again.Parse(date.Format().c_str());
        FuzzCheck(again == date, "a date's own text reads back to it");
    }
    return 0;
}
