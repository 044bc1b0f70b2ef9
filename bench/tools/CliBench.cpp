/*
 * Times the command-line show, export and import on a full ledger, and sets them against merely
 * copying the CSV's bytes. CFullLedger prepares the input for these: it writes a ledger file, runs
 * the export once on it and keeps the CSV both as a file and as text. The commands are called in
 * process through their Run functions, with string streams taking their output. A last benchmark
 * feeds the CSV reader an extreme line and reports the memory used.
 */
#include "interchange/csv/CCsvReader.h"
#include "interchange/import/CImportBatch.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFileAccess.h"
#include "tests/support/CTempHome.h"
#include "tools/cli/CCliExport.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliShow.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <sys/resource.h>

namespace {

// A full ledger in date order, written record by record.
std::vector<std::uint8_t> FullLedger()
{
    // The records appended below must number what the last two of these bytes say: 0x7FFF, low
    // byte first, is 32,767, the value of kMaxItems.
    std::vector<std::uint8_t> bytes = {'F', 'O', 'L', 'V', 0xFF, 0x7F};
    CArchive ar(bytes);
    for (int n = 0; n < CLedgerDoc::kMaxItems; ++n) {
        // A year takes 12 * 28 = 336 entries, which keeps the dates rising with n: 335 gives 28
        // December 1990 and 336 gives 1 January 1991. Another divisor for the year would break the
        // date order.
        CItem item(ADate(static_cast<std::uint16_t>(1990 + n / 336), static_cast<std::uint8_t>(1 + (n / 28) % 12),
                         static_cast<std::uint8_t>(1 + n % 28)),
                   AMoney(n * 7, "$"));
        item.m_strCode = std::to_string(n);
        item.m_strMemo = "Groceries and sundries";
        item.m_bDebit = n % 3 == 0;
        item.Serialize(ar);
    }
    return bytes;
}

// Sets only the ledger's path; the defaults of the other fields give the CSV that the import
// benchmark reads back.
CCliExport::Request CsvExport(const std::filesystem::path& ledger)
{
    CCliExport::Request request;
    request.m_file = ledger;
    return request;
}

// Built before the timed loop, so its own export is not counted. The files live in m_home, so the
// object must outlast the loop that uses their paths.
class CFullLedger {
public:
    CFullLedger()
        : m_ledger(m_home.Path() / "full.fvn")
    {
        CFileAccess::WriteAtomically(m_ledger, FullLedger());
        std::ostringstream csv;
        std::ostringstream err;
        CCliExport::Run(CsvExport(m_ledger), csv, err);
        m_csvText = csv.str();
        m_csv = m_home.Path() / "full.csv";
        CFileAccess::WriteAtomically(m_csv, std::span(reinterpret_cast<const std::uint8_t*>(m_csvText.data()), m_csvText.size()));
    }

    // Must stay ahead of m_ledger, whose initializer asks it for the path: members are initialized
    // in the order they are declared.
    CTempHome m_home;
    std::filesystem::path m_ledger;
    std::filesystem::path m_csv;
    std::string m_csvText;
};

void BM_CliShow(benchmark::State& state)
{
    CFullLedger full;
    CCliShow::Request request;
    request.m_file = full.m_ledger;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(CCliShow::Run(request, out, err));
    }
}
BENCHMARK(BM_CliShow)->Unit(benchmark::kMillisecond);

void BM_CliExportCsv(benchmark::State& state)
{
    CFullLedger full;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(CCliExport::Run(CsvExport(full.m_ledger), out, err));
    }
    // Counts the CSV text produced, not the ledger file read, so the rate compares directly with
    // the import and the plain copy.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * full.m_csvText.size()));
}
BENCHMARK(BM_CliExportCsv)->Unit(benchmark::kMillisecond);

void BM_CliImportCsv(benchmark::State& state)
{
    CFullLedger full;
    CCliImport::Request request;
    request.m_file = full.m_home.Path() / "imported.fvn";
    request.m_input = full.m_csv;
    const auto& target = request.m_file;
    for (auto _ : state) {
        // Without this, the second round would import into the ledger the first one filled. In the
        // first round there is no file yet, which remove accepts.
        std::filesystem::remove(target);
        std::ostringstream out;
        std::ostringstream err;
        if (CCliImport::Run(request, out, err) != 0)
            state.SkipWithError("import failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * full.m_csvText.size()));
}
BENCHMARK(BM_CliImportCsv)->Unit(benchmark::kMillisecond);

// What the commands are measured against: reading the CSV's bytes and writing
// them to a file as a save does.
void BM_CsvBytesReadAndWritten(benchmark::State& state)
{
    CFullLedger full;
    const auto target = full.m_home.Path() / "copy.csv";
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        CFileAccess::ReadAll(full.m_csv, bytes);
        benchmark::DoNotOptimize(CFileAccess::WriteAtomically(target, bytes).error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * full.m_csvText.size()));
}
BENCHMARK(BM_CsvBytesReadAndWritten)->Unit(benchmark::kMillisecond);

// One CSV line of 50 million commas: refused at its 1,025th field, so it
// costs the text and little more (peak_rss_mb, the process's peak so far).
void BM_CsvLineOfCommas(benchmark::State& state)
{
    const std::string text = "Code,Date,Memo,Debit,Credit\n" + std::string(50'000'000, ',') + "\n";
    for (auto _ : state) {
        CImportBatch batch(AMoney().GetSymbol());
        CCsvReader::Read(text, batch);
        benchmark::DoNotOptimize(batch.IsGood());
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204,800 is shown as 200. The text alone accounts for
    // about 48 of the megabytes.
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_CsvLineOfCommas)->Unit(benchmark::kMillisecond);

} // namespace
