#include "platform/core/CIniFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The costliest profile that is still read: blank lines up to the size cap,
// the regional settings at its end; parsed once, then every key of a money
// text looked up.
void BM_ProfileAtTheSizeCap(benchmark::State& state)
{
    const std::string tail = "[intl]\nsCurrency=DM\nsDecimal=,\n";
    const std::string text = std::string(CIniFile::kMaxFileSize - tail.size(), '\n') + tail;
    for (auto _ : state) {
        const CIniFile ini = CIniFile::Parse(text);
        for (const char* key : {"sCurrency", "iLzero", "sThousand", "iCurrDigits", "sDecimal", "iCurrency", "iNegCurr"})
            benchmark::DoNotOptimize(ini.Get("intl", key));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ProfileAtTheSizeCap);

} // namespace
