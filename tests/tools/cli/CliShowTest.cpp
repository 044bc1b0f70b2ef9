#include "tests/support/CTempHome.h"
#include "tests/tools/cli/CliRun.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Rent: debit 450.00 on 1 March 1994; "Caf\xE9" credit 12.50 on 25 December 1994 with "\x80".
const std::vector<std::uint8_t> kLedger = {
    'F', 'O', 'L', 'V', 0x02, 0x00,
    0x01, '7', 0x04, 'C', 'a', 'f', 0xE9, 0x19, 0x0C, 0xCA, 0x07, 0x01, 0x80, 0xE2, 0x04, 0x00, 0x00, 0x00,
    0x03, 0x31, 0x30, 0x31, 0x04, 0x52, 0x65, 0x6E, 0x74, 0x01, 0x03, 0xCA, 0x07, 0x01, 0x24, 0xC8, 0xAF, 0x00, 0x00, 0x01,
};

} // namespace

TEST(CliShow, PrintsEntriesAndTotalInTheRegionalFormats)
{
    CTempHome home;
    auto path = home.Path() / "a.fvn";
    WriteBytes(path, kLedger);
    CliRun run = RunCli("show '" + path.string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "101\t3/1/94\tRent\t($450.00)\n7\t12/25/94\tCaf\xC3\xA9\t$12.50\nTotal:\t($437.50)\n");

    home.SetIntl("sCurrency=\xE2\x82\xAC\niCurrency=3\niNegCurr=8\nsDecimal=,\nsThousand=.\nsShortDate=dd.MM.yyyy");
    run = RunCli("show '" + path.string() + "'");
    EXPECT_EQ(run.out, "101\t01.03.1994\tRent\t-450,00 \xE2\x82\xAC\n7\t25.12.1994\tCaf\xC3\xA9\t12,50 \xE2\x82\xAC\n"
                       "Total:\t-437,50 \xE2\x82\xAC\n");
}

TEST(CliShow, FailuresPrintTheProgramsMessage)
{
    CTempHome home;
    auto bad = home.Path() / "bad.fvn";
    WriteBytes(bad, {'N', 'O', 'P', 'E'});
    CliRun run = RunCli("show '" + bad.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Unexpected file format.\n");
    run = RunCli("show '" + (home.Path() / "none.fvn").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Cannot find this file."), std::string::npos);
}
