/*
 * Times opening, totalling, saving and serializing a full ledger, with plain reads and writes of
 * the same bytes to compare against. MakeLedgerBytes builds the file image in memory, and the
 * benchmarks prepare that image, and the file or document they need from it, before their timed
 * loop starts. Throughput is reported from the size of the image, so the figures can be set side
 * by side.
 */
#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFileAccess.h"
#include "tests/support/CTempHome.h"

#include <cstdlib>
#include <filesystem>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

// Adds kMaxItems entries to a document and serializes it into a byte vector. For the reversed
// form, that image is loaded into a second document, whose records are then written from last to
// first behind the same six leading bytes.
std::vector<std::uint8_t> MakeLedgerBytes(bool reversed)
{
    CLedgerDoc doc;
    for (int i = 0; i < CLedgerDoc::kMaxItems; ++i) {
        auto* item = new CItem;
        // Forward, n runs from 0 to 32,766; reversed, it falls from 32,767 to 1, so the two images
        // differ slightly in their entries as well as in their order.
        const int n = reversed ? CLedgerDoc::kMaxItems - i : i;
        // For n = 400 this is year 1990 + 1, month 1 + 14 % 12 = 3 and day 1 + 8 = 9. Days stop at
        // 28, so the date exists in every month.
        item->m_date = ADate(static_cast<std::uint16_t>(1990 + n / 366), static_cast<std::uint8_t>(1 + (n / 28) % 12),
                             static_cast<std::uint8_t>(1 + n % 28));
        item->m_strCode = std::to_string(n);
        item->m_strMemo = "Groceries and sundries";
        item->m_amount.SetAmount(n * 7);
        item->m_bDebit = n % 3 == 0;
        doc.AddItem(item);
    }
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    if (!reversed)
        return bytes;
    // Written back to front, so that loading has to sort all of it.
    std::vector<std::uint8_t> reversedBytes(bytes.begin(), bytes.begin() + 6);
    CLedgerDoc sorted;
    CArchive in{std::span<const std::uint8_t>(bytes)};
    sorted.Serialize(in);
    for (int i = sorted.GetItemCount() - 1; i >= 0; --i) {
        std::vector<std::uint8_t> record;
        CArchive rec(record);
        sorted.GetItem(i)->Serialize(rec);
        reversedBytes.insert(reversedBytes.end(), record.begin(), record.end());
    }
    return reversedBytes;
}

void BM_OpenAndTotal(benchmark::State& state)
{
    CTempHome home;
    auto path = home.Path() / "big.fvn";
    auto bytes = MakeLedgerBytes(state.range(0) != 0);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the loop opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        // The document is made anew in each round, so its destruction is timed along with the
        // load.
        CLedgerDoc doc;
        auto outcome = doc.OnOpenDocument(path);
        benchmark::DoNotOptimize(doc.GetTotal().GetAmount());
        if (!outcome.ok)
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_OpenAndTotal)->Arg(0)->Arg(1)->ArgNames({"reversed"})->Unit(benchmark::kMillisecond);

// The floor for BM_OpenAndTotal: the forward image read into a vector, with nothing parsed, sorted
// or summed.
void BM_ReadFileBytesOnly(benchmark::State& state)
{
    CTempHome home;
    auto path = home.Path() / "big.fvn";
    auto bytes = MakeLedgerBytes(false);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> data((std::istreambuf_iterator<char>(in)), {});
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadFileBytesOnly)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    CTempHome home;
    auto bytes = MakeLedgerBytes(false);
    CLedgerDoc doc;
    CArchive in{std::span<const std::uint8_t>(bytes)};
    doc.Serialize(in);
    auto path = home.Path() / "out.fvn";
    // Versions on another file system than the ledger cannot be links: each
    // save then writes one copy of the version it replaces.
    std::string other = "/dev/shm/folvane-bench-XXXXXX";
    // mkdtemp writes the directory's real name over the X's in place. It is called only for
    // argument 1; if it fails, copied is false and the run is the same as for argument 0.
    const bool copied = state.range(0) != 0 && ::mkdtemp(other.data());
    if (copied)
        ::setenv("XDG_DATA_HOME", other.c_str(), 1);
    for (auto _ : state) {
        // A change in each save, as a user's: the same bytes again keep no version.
        doc.GetItem(0)->m_bDebit = !doc.GetItem(0)->m_bDebit;
        benchmark::DoNotOptimize(doc.OnSaveDocument(path).ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    if (copied)
        std::filesystem::remove_all(other);
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->ArgNames({"copied_version"})->Unit(benchmark::kMillisecond);

// What a save is measured against: the same bytes written and synced the way
// a save puts them in place.
void BM_WriteAndSyncSameBytes(benchmark::State& state)
{
    CTempHome home;
    // Static, as the library may call this function several times while it settles the number of
    // iterations, and the image need be built only once.
    static const auto bytes = MakeLedgerBytes(false);
    auto path = home.Path() / "out.fvn";
    for (auto _ : state)
        benchmark::DoNotOptimize(CFileAccess::WriteAtomically(path, bytes).error);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteAndSyncSameBytes)->Unit(benchmark::kMillisecond);

// The file form of a full ledger built in memory, without the file.
void BM_Serialize(benchmark::State& state)
{
    CTempHome home;
    static const auto bytes = MakeLedgerBytes(false);
    CLedgerDoc doc;
    CArchive in{std::span<const std::uint8_t>(bytes)};
    doc.Serialize(in);
    for (auto _ : state) {
        // A new buffer in each round, so that its growth is part of the cost measured.
        std::vector<std::uint8_t> out;
        CArchive ar(out);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMillisecond);

} // namespace
