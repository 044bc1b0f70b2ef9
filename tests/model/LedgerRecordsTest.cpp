/*
 * Builds ledger files byte by byte, opens each with both CLedgerDoc and CLedgerFile, and compares
 * outcomes, messages and fields. PutText and Ledger encode the bytes, Write puts them in the
 * temporary home, and ExpectAgreement opens that path both ways and returns the record codes,
 * which also shows the order by date. Other tests save through both classes and compare the
 * resulting files, or feed in damaged input. Since agreement alone would also hold if both sides
 * were wrong in the same way, most tests add a fixed expectation of their own.
 */
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "platform/core/CFileAccess.h"
#include "tests/support/CTempHome.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The read-only reader of ledger files against the ledger's own load: every
// file gives both the same outcome, and every record the same entry in the
// same place.
namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored text, its length in one byte or, when asked or needed, in three.
void PutText(Bytes& out, const std::string& text, bool longForm = false)
{
    // A first byte of 0xFF marks the long form, so a text of 255 bytes can no longer use the short
    // one. Low byte comes first: 300 characters give FF 2C 01. Two length bytes hold at most
    // 65535, so longer texts must not be passed in.
    if (longForm || text.size() >= 0xFF) {
        out.insert(out.end(), {0xFF, static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)});
    } else {
        out.push_back(static_cast<std::uint8_t>(text.size()));
    }
    out.insert(out.end(), text.begin(), text.end());
}

// The members stand in the order they are stored, and the cases fill them by position, so moving
// one silently changes the cases. Trailing members left out take the defaults here. longForms is
// not stored; it only chooses how the three texts are written.
struct Entry {
    std::string code;
    std::string memo;
    std::uint8_t day = 1;
    std::uint8_t month = 3;
    std::uint16_t year = 1994;
    std::string symbol = "$";
    std::int32_t amount = 100;
    std::uint8_t flag = 1;
    bool longForms = false;
};

// The count is written as given and not checked against the entries, so a case can claim more
// records than follow, or fewer. A count of -1 is stored as FF FF.
Bytes Ledger(std::int16_t count, const std::vector<Entry>& entries)
{
    Bytes b = {'F', 'O', 'L', 'V', static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>((count >> 8) & 0xFF)};
    for (const Entry& e : entries) {
        PutText(b, e.code, e.longForms);
        PutText(b, e.memo, e.longForms);
        b.insert(b.end(), {e.day, e.month, static_cast<std::uint8_t>(e.year & 0xFF), static_cast<std::uint8_t>(e.year >> 8)});
        PutText(b, e.symbol, e.longForms);
        // Going through an unsigned value makes the shifts plain bit moves for negative amounts
        // too: -2147483648 becomes 0x80000000 and is stored as 00 00 00 80.
        const auto u = static_cast<std::uint32_t>(e.amount);
        b.insert(b.end(), {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
                           static_cast<std::uint8_t>(u >> 24), e.flag});
    }
    return b;
}

class LedgerRecords : public ::testing::Test {
protected:
    // Each call overwrites the same file, so a path from an earlier call now leads to the newer
    // bytes. The stream is closed when the function returns, which puts the bytes on disk before
    // anyone opens the path.
    std::filesystem::path Write(const Bytes& bytes)
    {
        const auto path = m_home.Path() / "l.fvn";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Opens path both ways and checks that they agree; the codes of the
    // records read, in order.
    std::string ExpectAgreement(const std::filesystem::path& path, const std::string& trace)
    {
        CLedgerDoc doc;
        const CDocument::Outcome byDoc = doc.OnOpenDocument(path);
        CLedgerFile file;
        const CDocument::Outcome byFile = file.Open(path);
        EXPECT_EQ(byFile.ok, byDoc.ok) << trace;
        EXPECT_EQ(byFile.message, byDoc.message) << trace;
        const auto records = file.GetRecords();
        // Compared after a refusal as well, so a reader that kept part of a bad file while the
        // other kept nothing would show up here.
        EXPECT_EQ(records.size(), static_cast<std::size_t>(doc.GetItemCount())) << trace;
        std::string codes;
        // Bounded by the smaller of the two counts: a mismatch has already been reported above
        // without stopping the test, and the loop must not index past either list.
        for (std::size_t i = 0; i < records.size() && i < static_cast<std::size_t>(doc.GetItemCount()); ++i) {
            const CLedgerRecord& record = records[i];
            const CItem& item = *doc.GetItem(static_cast<int>(i));
            EXPECT_EQ(record.GetCode(), item.m_strCode) << trace << " #" << i;
            EXPECT_EQ(record.GetMemo(), item.m_strMemo) << trace << " #" << i;
            EXPECT_EQ(record.GetSymbol(), item.m_amount.GetSymbol()) << trace << " #" << i;
            EXPECT_EQ(record.GetYear(), item.m_date.GetYear()) << trace << " #" << i;
            EXPECT_EQ(record.GetMonth(), item.m_date.GetMonth()) << trace << " #" << i;
            EXPECT_EQ(record.GetDay(), item.m_date.GetDay()) << trace << " #" << i;
            EXPECT_EQ(record.GetAmount(), item.m_amount.GetAmount()) << trace << " #" << i;
            EXPECT_EQ(record.IsDebit(), item.m_bDebit != 0) << trace << " #" << i;
            EXPECT_EQ(record.GetView().GetSignedAmount(), item.GetSignedAmount()) << trace << " #" << i;
            codes += record.GetCode();
        }
        return codes;
    }

    CTempHome m_home;
};

// The two entries cover both length forms, both flag values and the lowest amount. That amount is
// written as a subtraction because 2147483648 does not fit an int literal. The second memo, 300
// characters long, needs the three length bytes.
const std::vector<Entry> kTwo = {
    {"101", "Rent", 1, 3, 1994, "$", 45000, 1},
    {"102", std::string(300, 'm'), 2, 3, 1994, "EUR", -2147483647 - 1, 0},
};

} // namespace

// The expected codes are in date order, not file order: z in year 65535 is stored before y in year
// 0, yet the result is "yz". In the case with bytes after the last record, the count is 1 while
// both entries are written, so the whole second record and the extra byte are left over and
// ignored.
TEST_F(LedgerRecords, GoodFilesReadAsTheLedgerReadsThem)
{
    const struct {
        const char* name;
        Bytes bytes;
        const char* codes;
    } cases[] = {
        {"empty", Ledger(0, {}), ""},
        {"two", Ledger(2, kTwo), "101102"},
        {"texts with three length bytes though short",
         Ledger(2, {{"a", "x", 4, 3, 1994, "DM", 5, 1, true}, {"", "", 3, 3, 1994, "", 0, 0, true}}), "a"},
        {"a flag of 2 is a debit", Ledger(1, {{"d", "", 1, 1, 2000, "$", 7, 2}}), "d"},
        {"dates out of the calendar", Ledger(2, {{"z", "", 255, 255, 65535}, {"y", "", 0, 0, 0}}), "yz"},
        {"bytes after the last record", [] { Bytes b = Ledger(1, kTwo); b.push_back(0x99); return b; }(), "101"},
        {"a negative count is empty", Ledger(-1, kTwo), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectAgreement(Write(c.bytes), c.name), c.codes) << c.name;
}

// Records saved again are the bytes the ledger saves of the same file: a short
// text read in the long form, or a flag of 2, is written as the ledger writes it.
TEST_F(LedgerRecords, RecordsAreSavedAsTheLedgerSavesThem)
{
    // Lengths of 254 and 255 sit on either side of the change from one length byte to three. The
    // record with three texts of 65535 takes 3 * (3 + 65535) bytes for them and 9 for date, amount
    // and flag, 196623 in all. An ordinary record of the 3000 takes 36 bytes.
    const std::vector<Entry> cases[] = {
        {},
        kTwo,
        {{"a", "x", 4, 3, 1994, "DM", 5, 1, true}, {"", "", 3, 3, 1994, "", 0, 0, true}},
        {{"d", "", 1, 1, 2000, "$", 7, 2}, {"e", std::string(255, 'n'), 1, 1, 1999, std::string(254, 's'), 1, 9}},
        {{"z", "", 255, 255, 65535}, {"y", std::string(65535, 'w'), 0, 0, 0}},
        {{std::string(300, 'c'), "", 5, 5, 2005, "$", 3, 1}, {"b", "", 4, 4, 2004, std::string(255, 's'), 1, 0}},
        // The largest record a save's piece must hold.
        {{std::string(65535, 'c'), std::string(65535, 'm'), 1, 1, 2001, std::string(65535, 's'), 1, 0}},
        // More than one piece of the save's buffer, with a record of the longest memo among them.
        [] {
            std::vector<Entry> many(3000, Entry{"1", "Groceries and sundries", 9, 9, 1999, "$", 5, 1});
            many[1500].memo = std::string(65535, 'x');
            return many;
        }(),
    };
    for (const auto& entries : cases) {
        // The count field is 16 bits and signed, so a case may hold at most 32767 entries; the
        // largest here has 3000.
        const auto path = Write(Ledger(static_cast<std::int16_t>(entries.size()), entries));
        CLedgerDoc doc;
        // These steps stop the test on failure, because comparing saved bytes means nothing unless
        // both sides loaded the file first.
        ASSERT_TRUE(doc.OnOpenDocument(path).ok);
        CLedgerFile file;
        ASSERT_TRUE(file.Open(path).ok);
        const auto byDoc = m_home.Path() / "doc.fvn";
        const auto byFile = m_home.Path() / "file.fvn";
        ASSERT_TRUE(doc.OnSaveDocument(byDoc).ok);
        ASSERT_TRUE(CLedgerFile::Save(byFile, file.GetRecords()).ok);
        Bytes docBytes;
        Bytes fileBytes;
        ASSERT_EQ(CFileAccess::ReadAll(byDoc, docBytes), EFileError::none);
        ASSERT_EQ(CFileAccess::ReadAll(byFile, fileBytes), EFileError::none);
        EXPECT_EQ(fileBytes, docBytes) << entries.size();
    }
    // The parent folder does not exist, so the save has nowhere to create its file. Both ways must
    // report this with the same message.
    const auto nowhere = m_home.Path() / "missing" / "l.fvn";
    CLedgerDoc doc;
    const CDocument::Outcome byDoc = doc.OnSaveDocument(nowhere);
    const CDocument::Outcome byFile = CLedgerFile::Save(nowhere, {});
    EXPECT_FALSE(byFile.ok);
    EXPECT_EQ(byFile.message, byDoc.message);
}

TEST_F(LedgerRecords, EqualDatesKeepTheirFileOrder)
{
    // Only the day varies and the rest comes from the defaults of Entry, so the day alone decides
    // the order. For days 5, 1, 3, 1 the entries b and d tie and stay in file order, giving
    // "bdca".
    const auto on = [](const char* code, std::uint8_t day) { return Entry{code, "", day}; };
    const struct {
        std::vector<Entry> entries;
        const char* codes;
    } cases[] = {
        {{on("a", 1), on("b", 1), on("c", 2)}, "abc"},
        {{on("a", 3), on("b", 2), on("c", 1)}, "cba"},
        {{on("a", 3), on("b", 1), on("c", 1)}, "bca"},
        {{on("a", 2), on("b", 2), on("c", 1)}, "cab"},
        {{on("a", 5), on("b", 1), on("c", 3), on("d", 1)}, "bdca"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectAgreement(Write(Ledger(static_cast<std::int16_t>(c.entries.size()), c.entries)), c.codes), c.codes);
}

TEST_F(LedgerRecords, FilesCutAnywhereAreRefusedAlike)
{
    const Bytes whole = Ledger(2, kTwo);
    // Starts with an empty file and stops one byte short of the whole, so the end falls once at
    // every position inside the header, lengths, texts and numbers. A cut exactly after the first
    // record, at 26 bytes, is refused too, since the count still promises two.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        const std::string trace = "cut at " + std::to_string(n);
        ExpectAgreement(Write(cut), trace);
        // Opened once more by itself, because the comparison would also pass if both readers
        // accepted the cut file. No record read before the cut may remain.
        CLedgerFile file;
        const CDocument::Outcome outcome = file.Open(Write(cut));
        EXPECT_FALSE(outcome.ok) << trace;
        EXPECT_EQ(outcome.message, "Unexpected file format.") << trace;
        EXPECT_TRUE(file.GetRecords().empty()) << trace;
    }
}

TEST_F(LedgerRecords, BadSignaturesCountsAndPathsAreRefusedAlike)
{
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"another signature", [] { Bytes b = Ledger(2, kTwo); b[3] = 'X'; return b; }()},
        {"more records counted than there are", Ledger(3, kTwo)},
        {"the largest count", Ledger(32767, kTwo)},
    };
    for (const auto& c : cases) {
        ExpectAgreement(Write(c.bytes), c.name);
        CLedgerFile file;
        EXPECT_FALSE(file.Open(Write(c.bytes)).ok) << c.name;
    }
    // For these two paths only the likeness of outcome, message and record count is checked, not
    // what the message says.
    ExpectAgreement(m_home.Path() / "missing.fvn", "a missing file");
    ExpectAgreement(m_home.Path(), "a folder");
}

// The first open must succeed with two records; otherwise the empty list after the failed second
// open would prove nothing.
TEST_F(LedgerRecords, AFileReadAgainForgetsTheRecordsBefore)
{
    CLedgerFile file;
    ASSERT_TRUE(file.Open(Write(Ledger(2, kTwo))).ok);
    EXPECT_EQ(file.GetRecords().size(), 2u);
    EXPECT_FALSE(file.Open(m_home.Path() / "missing.fvn").ok);
    EXPECT_TRUE(file.GetRecords().empty());
}
