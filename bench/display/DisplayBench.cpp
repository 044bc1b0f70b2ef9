#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "tests/support/CRecordingDC.h"
#include "tests/support/CLedgerFill.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void Fill(CLedgerDoc& doc, int entries)
{
    CLedgerFill::Load(doc, entries, [](CItem& item, int i) {
        item.m_date = ADate(static_cast<std::uint16_t>(1990 + i / 336), static_cast<std::uint8_t>(1 + i / 28 % 12),
                            static_cast<std::uint8_t>(1 + i % 28));
        item.m_strCode = std::to_string(i % 1000);
        item.m_strMemo = "Groceries and sundries";
        item.m_amount.SetAmount(i * 7);
        item.m_bDebit = i % 3 == 0;
    });
}

// One screenful (640 by 480, 23 rows) painted at the end of the ledger, on
// the recording context: the cost must not depend on the number of entries.
void BM_PaintScreenful(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CQtTestApp::Ensure();
    CTempHome home;
    CLedgerDoc doc;
    Fill(doc, static_cast<int>(state.range(0)));
    CLedgerView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.SetRowSize({640, 21});
    view.SetCurrentRow(doc.GetItemCount() - 1);
    const int bottom = doc.GetItemCount() * 21;
    CRecordingDC dc;
    dc.SetViewportOrg({0, std::min(0, 480 - bottom)});
    for (auto _ : state) {
        dc.ClearCalls();
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(dc.GetCalls().size());
    }
    state.counters["rows"] = static_cast<double>(dc.GetCalls(CRecordingDC::Op::FillRect).size());
    state.counters["entry_rows"] = static_cast<double>(dc.GetCalls(CRecordingDC::Op::DrawText).size() / 4);
}
BENCHMARK(BM_PaintScreenful)->Arg(10)->Arg(CLedgerDoc::kMaxItems)->ArgNames({"entries"});

} // namespace
