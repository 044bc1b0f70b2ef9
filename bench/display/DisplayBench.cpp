#include "display/CLedgerTotalView.h"
#include "display/CLedgerView.h"
#include "model/CLedgerDoc.h"
#include "resources/ResourceIds.h"
#include "tests/support/CRecordingDC.h"
#include "platform/ui/docview/CWinApp.h"
#include "platform/ui/window/FrameworkIds.h"
#include "tests/support/CLedgerFill.h"
#include "tests/support/CQtTestApp.h"
#include "platform/ui/dialog/CDialog.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <filesystem>

namespace {

constexpr std::uint16_t kFirstYear = 1990;

ADate DateOf(int i)
{
    return ADate(static_cast<std::uint16_t>(kFirstYear + i / 336), static_cast<std::uint8_t>(1 + i / 28 % 12),
                 static_cast<std::uint8_t>(1 + i % 28));
}

void Fill(CLedgerDoc& doc, int entries, const std::string& memo = "Groceries and sundries")
{
    CLedgerFill::Load(doc, entries, [&](CItem& item, int i) {
        item.m_date = DateOf(i);
        item.m_strCode = std::to_string(i % 1000);
        item.m_strMemo = memo;
        item.m_amount.SetAmount(i * 7);
        item.m_bDebit = i % 3 == 0;
    });
}

void EnsureQt()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CQtTestApp::Ensure();
}

// The ledger as the program shows it: the view and the total pane in a
// window of 640 by 480 on the offscreen platform, scrolled to the end.
class CShownLedger {
public:
    explicit CShownLedger(int entries, const std::string& memo = "Groceries and sundries")
    {
        EnsureQt();
        Fill(m_doc, entries, memo);
        Show();
    }

    // Opened from a file, as the program opens one.
    explicit CShownLedger(const std::filesystem::path& file)
    {
        EnsureQt();
        m_doc.OnOpenDocument(file);
        Show();
    }

    ~CShownLedger()
    {
        m_view.SetDocument(nullptr);
        m_total.SetDocument(nullptr);
    }

    // Paints the whole window, as showing it does.
    void Paint() { benchmark::DoNotOptimize(m_top.GetWidget()->grab()); }

    CTempHome m_home;
    CWinApp m_app{"Folvane"};
    CLedgerDoc m_doc;
    CWnd m_top;
    CLedgerView m_view;
    CLedgerTotalView m_total;

private:
    void Show()
    {
        m_top.Create(WS_VISIBLE, {0, 0, 640, 500}, nullptr, 0);
        m_view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 640, 480}, &m_top, 0xE900);
        m_total.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 480, 640, 500}, &m_top, 0xE901);
        m_view.SetDocument(&m_doc);
        m_total.SetDocument(&m_doc);
        m_view.OnInitialUpdate();
        m_total.OnInitialUpdate();
        m_view.UpdateRowSize();
        m_view.SetCurrentRow(m_doc.GetItemCount() - 1);
        Paint();
    }
};

// One screenful (640 by 480, 23 rows) painted at the end of the ledger, on
// the recording context: the cost must not depend on the number of entries.
void BM_PaintScreenful(benchmark::State& state)
{
    EnsureQt();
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
    view.SetDocument(nullptr);
}
BENCHMARK(BM_PaintScreenful)->Arg(10)->Arg(CLedgerDoc::kMaxItems)->ArgNames({"entries"});

// The same screenful with the balance column shown, its balances made: the
// cost must not depend on the number of entries either.
void BM_PaintScreenfulWithBalances(benchmark::State& state)
{
    EnsureQt();
    CTempHome home;
    CWinApp app{"Folvane"};
    CLedgerDoc doc;
    Fill(doc, static_cast<int>(state.range(0)));
    CLedgerView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.OnCmdMsg(ID_BALANCE_COLUMN, nullptr);
    view.SetRowSize({1000, 21});
    view.SetCurrentRow(doc.GetItemCount() - 1);
    const int bottom = doc.GetItemCount() * 21;
    CRecordingDC dc;
    dc.SetViewportOrg({0, std::min(0, 480 - bottom)});
    view.OnDraw(&dc);
    for (auto _ : state) {
        dc.ClearCalls();
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(dc.GetCalls().size());
    }
    state.counters["entry_rows"] = static_cast<double>(dc.GetCalls(CRecordingDC::Op::DrawText).size() / 5);
    view.SetDocument(nullptr);
}
BENCHMARK(BM_PaintScreenfulWithBalances)->Arg(100)->Arg(CLedgerDoc::kMaxItems)->ArgNames({"entries"});

// The first entry's amount edited in a full ledger shown at its end with
// the balance column: every balance after it changes, and the screenful
// repainted sums from the first row once.
void BM_EditFirstAmountWithBalances(benchmark::State& state)
{
    CShownLedger shown(CLedgerDoc::kMaxItems);
    shown.m_view.OnCmdMsg(ID_BALANCE_COLUMN, nullptr);
    shown.Paint();
    CItem* item = shown.m_doc.GetItem(0);
    for (auto _ : state) {
        item->m_amount.SetAmount(item->m_amount.GetAmount() + 1);
        shown.m_doc.ItemChanged(0);
        shown.Paint();
    }
}
BENCHMARK(BM_EditFirstAmountWithBalances)->Unit(benchmark::kMillisecond);

// A screenful painted for real (Qt's text layout on the window's backing
// store), short memos against memos of 60,000 characters.
void BM_RepaintScreenful(benchmark::State& state)
{
    CShownLedger shown(100, std::string(static_cast<std::size_t>(state.range(0)), 'M'));
    for (auto _ : state)
        shown.Paint();
}
BENCHMARK(BM_RepaintScreenful)->Arg(22)->Arg(60000)->ArgNames({"memo"})->Unit(benchmark::kMillisecond);

// How a change that moves one entry across the whole ledger costs per row
// it passes: each exchange of the sort tells the views.
void RowsPassed(benchmark::State& state, int rows)
{
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Add Entry of an entry dated before all the others in a ledger of 32,766.
void BM_AddEntryFiledFirst(benchmark::State& state)
{
    CShownLedger shown(CLedgerDoc::kMaxItems - 1);
    for (auto _ : state) {
        auto* item = new CItem(DateOf(0), AMoney(100, "$"));
        item->m_date.SetYear(kFirstYear - 1);
        benchmark::DoNotOptimize(shown.m_doc.AddItem(item));
        state.PauseTiming();
        shown.m_doc.DeleteItem(0);
        shown.Paint();
        state.ResumeTiming();
    }
    RowsPassed(state, CLedgerDoc::kMaxItems - 1);
}
BENCHMARK(BM_AddEntryFiledFirst)->Unit(benchmark::kMillisecond);

// Undelete of the first entry of a ledger of 32,767: it comes back at the
// end and is filed first.
void BM_UndeleteFiledFirst(benchmark::State& state)
{
    CShownLedger shown(CLedgerDoc::kMaxItems);
    for (auto _ : state) {
        state.PauseTiming();
        shown.m_doc.DeleteItem(0);
        shown.Paint();
        state.ResumeTiming();
        benchmark::DoNotOptimize(shown.m_doc.UndeleteItem());
    }
    RowsPassed(state, CLedgerDoc::kMaxItems - 1);
}
BENCHMARK(BM_UndeleteFiledFirst)->Unit(benchmark::kMillisecond);

// Edit of the last entry's date to before the first, then back.
void BM_EditMovesAcrossTheLedger(benchmark::State& state)
{
    CShownLedger shown(CLedgerDoc::kMaxItems - 1);
    const int last = shown.m_doc.GetItemCount() - 1;
    for (auto _ : state) {
        CItem* item = shown.m_doc.GetItem(last);
        const ADate date = item->m_date;
        item->m_date.SetYear(kFirstYear - 1);
        benchmark::DoNotOptimize(shown.m_doc.ItemChanged(last));
        item->m_date = date;
        benchmark::DoNotOptimize(shown.m_doc.ItemChanged(0));
    }
    RowsPassed(state, 2 * last);
}
BENCHMARK(BM_EditMovesAcrossTheLedger)->Unit(benchmark::kMillisecond);

// File > Export of a full ledger shown in the window, to QIF and to CSV:
// the tool's export of the same ledger is timed by bench/cli-timing.sh.
void BM_ExportFromTheWindow(benchmark::State& state)
{
    CShownLedger shown(CLedgerDoc::kMaxItems);
    const auto file = shown.m_home.Path() / (state.range(0) ? "out.csv" : "out.qif");
    CScriptedModalHost host;
    for (auto _ : state) {
        host.ChooseFile(file);
        if (std::filesystem::exists(file))
            host.AnswerMessageBox(IDYES); // to replace the last round's file
        shown.m_view.OnCmdMsg(ID_FILE_EXPORT, nullptr);
    }
    state.counters["unexpected"] = host.GetUnexpected();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_ExportFromTheWindow)->Arg(0)->Arg(1)->ArgNames({"csv"})->Unit(benchmark::kMillisecond);

// File > Import of a QIF file of 32,766 entries into an empty ledger shown in
// the window, dialogs answered at once, duplicates looked for.
void BM_ImportIntoTheWindow(benchmark::State& state)
{
    CShownLedger shown(0);
    const auto file = shown.m_home.Path() / "in.qif";
    {
        std::ofstream out(file, std::ios::binary);
        out << "!Type:Bank\r\n";
        for (int i = 0; i < CLedgerDoc::kMaxItems - 1; ++i) {
            const ADate date = DateOf(i);
            out << 'D' << int(date.GetMonth()) << '/' << int(date.GetDay()) << '/' << date.GetYear() << "\r\nT-"
                << i % 1000 << ".25\r\nN" << i % 1000 << "\r\nMGroceries and sundries\r\n^\r\n";
        }
    }
    CScriptedModalHost host;
    for (auto _ : state) {
        host.ChooseFile(file);
        host.OnDialog([](CDialog& d) { CScriptedModalHost::Click(d, IDOK); });
        host.AnswerMessageBox(IDOK);
        shown.m_view.OnCmdMsg(ID_FILE_IMPORT, nullptr);
        state.PauseTiming();
        state.counters["entries"] = shown.m_doc.GetItemCount();
        shown.m_doc.DeleteContents();
        shown.m_doc.UpdateAllViews(0);
        state.ResumeTiming();
    }
    state.counters["unexpected"] = host.GetUnexpected();
}
BENCHMARK(BM_ImportIntoTheWindow)->Unit(benchmark::kMillisecond);

// From a ledger in memory to its rows painted in a new window: an empty
// ledger against a full one.
void BM_ShowLedgerPainted(benchmark::State& state)
{
    EnsureQt();
    CTempHome home;
    const auto file = home.Path() / "ledger.fvn";
    {
        CLedgerDoc doc;
        Fill(doc, static_cast<int>(state.range(0)));
        doc.OnSaveDocument(file);
    }
    for (auto _ : state) {
        CShownLedger shown(file);
        benchmark::DoNotOptimize(shown.m_view.GetRowCount());
    }
}
BENCHMARK(BM_ShowLedgerPainted)->Arg(0)->Arg(CLedgerDoc::kMaxItems)->ArgNames({"entries"})->Unit(benchmark::kMillisecond);

} // namespace
