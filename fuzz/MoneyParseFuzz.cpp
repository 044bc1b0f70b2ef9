// Typed amounts: any text gives an amount that is never negative.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/AMoney.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome();
    // The copy puts a zero byte after the input, which Parse needs to find its end; a zero inside
    // the input ends the text there.
    const std::string text(reinterpret_cast<const char*>(data), size);
    AMoney money;
    money.Parse(text.c_str());
    FuzzCheck(money.GetAmount() >= 0, "a typed amount is never negative");
    AMoney again;
    // Refused text leaves the amount at 0, which reads back too.
    again.Parse(money.Format().c_str());
    FuzzCheck(again.GetAmount() == money.GetAmount(), "an amount's own text reads back to it");
    return 0;
}
