/*
 * Times turning amounts and dates into text and back, one conversion per pass, with the value set
 * or parsed anew each time.
 */
#include "model/ADate.h"
#include "model/AMoney.h"
#include "tests/support/CTempHome.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MoneyFormat(benchmark::State& state)
{
    CTempHome home;
    home.SetIntl("sCurrency=$\niNegCurr=1");
    AMoney m;
    std::int32_t v = -123456789;
    for (auto _ : state) {
        // The amount rises by one each pass, so no two passes format the same value; it stays
        // negative for the first 123,456,789 passes and so takes the negative form.
        m.SetAmount(v++);
        benchmark::DoNotOptimize(m.Format());
    }
}
BENCHMARK(BM_MoneyFormat);

void BM_MoneyParse(benchmark::State& state)
{
    CTempHome home;
    AMoney m;
    for (auto _ : state) {
        m.Parse("$1,234,567.89");
        benchmark::DoNotOptimize(m.GetAmount());
    }
}
BENCHMARK(BM_MoneyParse);

void BM_DateFormat(benchmark::State& state)
{
    CTempHome home;
    ADate d(1994, 3, 5);
    for (auto _ : state) {
        d.SetDay(5);
        benchmark::DoNotOptimize(d.Format());
    }
}
BENCHMARK(BM_DateFormat);

void BM_DateParse(benchmark::State& state)
{
    CTempHome home;
    ADate d(1994, 3, 5);
    for (auto _ : state) {
        d.Parse("12/25/94");
        benchmark::DoNotOptimize(d.GetDay());
    }
}
BENCHMARK(BM_DateParse);

} // namespace
