#include "model/CLedgerDoc.h"
#include "platform/core/CFileAccess.h"
#include "tests/tools/cli/CliLedgerFixture.h"
#include "tools/cli/CCliImport.h"
#include "tools/cli/CCliShow.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// rows rows of one version of a statement, each as long as the others: the
// code, the memo and the amount all say which version it is, so that a row
// mixed from two says so.
std::string Statement(char version, int rows)
{
    std::string text = "Code,Date,Memo,Debit,Credit\r\n";
    for (int i = 0; i < rows; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "%c%05d", version, i);
        text += std::string(code) + ",2025-01-05," + std::string(40, version) + ",," + (version == 'a' ? "1.00" : "2.00")
            + "\r\n";
    }
    return text;
}

// Whether the ledger opens and every entry of it is of one version.
bool OfOneVersion(const std::filesystem::path& ledger)
{
    CLedgerDoc doc;
    if (!doc.OnOpenDocument(ledger).ok)
        return false;
    const char version = doc.GetItemCount() > 0 ? doc.GetItem(0)->m_strCode[0] : 'a';
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        const CItem& item = *doc.GetItem(i);
        if (item.m_strCode[0] != version || item.m_strMemo != std::string(40, version)
            || item.m_amount.GetAmount() != (version == 'a' ? 100 : 200))
            return false;
    }
    return true;
}

// A program of its own that writes the file over, one version after the
// other, until it is killed.
class CRewriter {
public:
    CRewriter(const std::filesystem::path& path, const std::string& one, const std::string& other)
    {
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        for (bool first = false;; first = !first)
            std::ofstream(path, std::ios::binary) << (first ? one : other);
    }
    ~CRewriter()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid;
};

class ChangingInput : public CliLedgerFixture {
protected:
    void TearDown() override { CFileAccess::SetFaultPlan(std::nullopt); }

    // Calls change with the path and the count of the reads of it so far each
    // time a file has been read, before the read is checked.
    static void WhileReading(std::function<void(const std::string&, int)> change)
    {
        CFileFaultPlan plan;
        plan.whileReading = [change, reads = std::make_shared<std::map<std::string, int>>()](const char* path) {
            change(path, ++(*reads)[path]);
        };
        CFileAccess::SetFaultPlan(plan);
    }

    static int Import(const std::filesystem::path& ledger, const std::filesystem::path& input, std::string& said)
    {
        CCliImport::Request request;
        request.m_file = ledger;
        request.m_input = input;
        std::ostringstream out;
        std::ostringstream err;
        const int status = CCliImport::Run(request, out, err);
        said = out.str() + err.str();
        return status;
    }
};

} // namespace

// The input is read once: a version written while it is read is read whole
// instead; one written after, while the ledger is read and saved, changes
// nothing of what is imported; one that keeps changing is refused, naming it.
TEST_F(ChangingInput, AnImportTakesOneVersionOfItsInputWhole)
{
    const struct {
        const char* what;
        const char* when;   // the file whose read sees the change
        int reads;          // how many of its reads see it
        std::string change; // the input as the change leaves it; empty: a byte more
        int status;
        std::string ledger; // the codes the ledger holds then
        const char* said;
    } cases[] = {
        {"rewritten while read", "in.csv", 1, Statement('b', 4), 0, "b00000b00001b00002b00003",
         "Imported 4 entries; the ledger holds 4.\n"},
        {"rewritten while the ledger is read", "l.fvn", 1, Statement('b', 4), 0, "a00000a00001a00002",
         "Imported 3 entries; the ledger holds 3.\n"},
        {"cut while read", "in.csv", 1, Statement('b', 4).substr(0, 10), 1, "", "is unchanged.\n"},
        {"written to on every read", "in.csv", 100, "", 1, "",
         "in.csv was changed by another program while it was read.\nNothing was imported; "},
    };
    for (const auto& c : cases) {
        const auto ledger = SaveLedger("l.fvn", {});
        const auto input = WriteText("in.csv", Statement('a', 3));
        WhileReading([&](const std::string& path, int reads) {
            if (std::filesystem::path(path).filename() != c.when || reads > c.reads)
                return;
            if (c.change.empty())
                std::ofstream(input, std::ios::app | std::ios::binary) << "x";
            else
                std::ofstream(input, std::ios::binary) << c.change;
        });
        std::string said;
        EXPECT_EQ(Import(ledger, input, said), c.status) << c.what << ": " << said;
        CFileAccess::SetFaultPlan(std::nullopt);
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_TRUE(OfOneVersion(ledger)) << c.what;
        EXPECT_EQ(Codes(ledger), c.ledger) << c.what;
    }
}

// show prints one version of the ledger, the one left when the writer stops,
// or refuses one that keeps being cut short, with nothing on its output.
TEST_F(ChangingInput, ShowPrintsOneVersionOfTheLedger)
{
    const auto ledger = SaveLedger("l.fvn", {new CItem(ADate(2025, 1, 5), AMoney(100, "$"))});
    const std::string first = ReadFile(ledger);
    const auto other = SaveLedger("other.fvn", {new CItem(ADate(2025, 1, 6), AMoney(250, "$")),
                                                new CItem(ADate(2025, 1, 7), AMoney(300, "$"))});
    const std::string second = ReadFile(other);
    const auto show = [](const std::filesystem::path& path) {
        CCliShow::Request request;
        request.m_file = path;
        std::ostringstream out;
        std::ostringstream err;
        const int status = CCliShow::Run(request, out, err);
        return std::make_tuple(status, out.str(), err.str());
    };
    const auto [shown, expected, none] = show(other);
    ASSERT_EQ(shown, 0) << none;

    WhileReading([&](const std::string&, int reads) {
        if (reads == 1)
            std::ofstream(ledger, std::ios::binary) << second;
    });
    const auto [rewritten, out, err] = show(ledger);
    EXPECT_EQ(rewritten, 0) << err;
    EXPECT_EQ(out, expected);

    std::ofstream(ledger, std::ios::binary) << first;
    WhileReading([&](const std::string&, int reads) {
        EXPECT_EQ(::truncate(ledger.c_str(), static_cast<off_t>(first.size()) - reads), 0);
    });
    const auto [cut, cutOut, cutErr] = show(ledger);
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(cutOut, "");
    EXPECT_EQ(cutErr, ledger.string() + " was cut short by another program while it was read.\n");
}

// Another program rewriting the file over and over, as fast as it can, while
// the tool reads it: each command shows or imports one version as the file
// held it at one moment, which is a version cut short while it is being
// written, or refuses the file; never rows of two versions.
TEST_F(ChangingInput, AFileRewrittenMeanwhileIsReadAsItWasAtOneMoment)
{
    const auto version = [&](const char* name, char letter, int rows) {
        std::vector<CItem*> items;
        for (int i = 0; i < rows; ++i) {
            auto* item = new CItem(ADate(2025, 1, 5), AMoney(letter == 'a' ? 100 : 200, "$"));
            item->m_strCode = std::string(1, letter);
            items.push_back(item);
        }
        return SaveLedger(name, items);
    };
    const auto ledgerA = version("a.fvn", 'a', 20000);
    const auto ledgerB = version("b.fvn", 'b', 15000);
    const std::set<std::string> shown = {RunCli("show " + Quote(ledgerA.string())).out,
                                         RunCli("show " + Quote(ledgerB.string())).out};
    const auto ledger = WriteText("l.fvn", ReadFile(ledgerA));
    const auto input = WriteText("in.csv", Statement('a', 20000));
    {
        CRewriter rewriteLedger(ledger, ReadFile(ledgerA), ReadFile(ledgerB));
        CRewriter rewriteInput(input, Statement('a', 20000), Statement('b', 15000));
        for (int i = 0; i < 20; ++i) {
            const CliRun show = RunCli("show " + Quote(ledger.string()));
            if (show.status == 0) {
                EXPECT_EQ(shown.count(show.out), 1u) << i;
            } else {
                EXPECT_TRUE(show.out == "Unexpected file format.\n" || show.out.ends_with(" while it was read.\n"))
                    << show.out;
            }
            const auto imported = Path("imported.fvn");
            std::filesystem::remove(imported);
            const CliRun import = RunCli("import " + Quote(imported.string()) + " --csv " + Quote(input.string()));
            if (import.status == 0) {
                EXPECT_TRUE(OfOneVersion(imported)) << i << ": " << import.out;
            } else {
                EXPECT_NE(import.out.find("Nothing was imported"), std::string::npos) << import.out;
                EXPECT_FALSE(std::filesystem::exists(imported));
            }
        }
    }
}
