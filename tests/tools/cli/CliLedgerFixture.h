/*
 * Gives the command-line tests a temporary folder and helpers to fill and inspect it. Ledgers are
 * saved and reopened through CLedgerDoc, so they have the format the program itself writes, while
 * other files are written byte for byte.
 */
#pragma once

#include "model/CLedgerDoc.h"
#include "tests/model/LedgerFixture.h"
#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliRun.h"

#include <fstream>
#include <gtest/gtest.h>

// A file that cannot be opened reads as an empty string, not as an error.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Ledgers and interchange files in a fresh configuration folder, for tests
// that run the tool.
class CliLedgerFixture : public ::testing::Test {
protected:
    std::filesystem::path Path(const char* name) const { return m_home.Path() / name; }

    std::filesystem::path SaveLedger(const char* name, const std::vector<CItem*>& items)
    {
        CLedgerDoc doc;
        for (CItem* item : items)
            doc.AddItem(item);
        const auto path = Path(name);
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(doc.OnSaveDocument(path).ok);
        return path;
    }

    std::filesystem::path WriteText(const char* name, const std::string& text) const
    {
        const auto path = Path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Codes are joined without a separator, so tests that check an order use codes of one letter.
    std::string Codes(const std::filesystem::path& ledger) const
    {
        CLedgerDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(ledger).ok);
        std::string codes;
        for (int i = 0; i < doc.GetItemCount(); ++i)
            codes += doc.GetItem(i)->m_strCode;
        return codes;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the files or settings
    // of another.
    CTempHome m_home;
};

