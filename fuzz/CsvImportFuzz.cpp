// The CSV importer: any bytes give entries or line-numbered reasons; entries
// written out again read back exactly.
#include "fuzz/FuzzCheck.h"
#include "interchange/csv/CCsvReader.h"
#include "interchange/csv/CCsvWriter.h"
#include "interchange/import/CImportBatch.h"
#include "tests/support/WriteAllWith.h"

// Reads the input as CSV, writes the accepted entries out and reads that text into a second batch
// to compare with the first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CImportBatch batch("$");
    CCsvReader::Read(input, batch);
    // Checked before the batch is known to be good, so that the reasons of refused input are
    // covered too.
    for (const std::string& error : batch.Errors())
        FuzzCheck(error.starts_with("Line "), "every reason names its line");
    if (!batch.IsGood())
        return 0;
    const std::string text = WriteAllWith<CCsvWriter>(batch.Entries());
    CImportBatch again("$");
    CCsvReader::Read(text, again);
    // The sizes have to match before the loop, which uses the first batch's index on both.
    FuzzCheck(again.IsGood() && again.Entries().size() == batch.Entries().size(), "written entries read back");
    for (std::size_t i = 0; i < batch.Entries().size(); ++i) {
        const CEntryView& a = batch.Entries()[i];
        const CEntryView& b = again.Entries()[i];
        // Dates are compared by their order value, the other fields directly.
        FuzzCheck(a.m_code == b.m_code && a.m_memo == b.m_memo && a.GetDateOrder() == b.GetDateOrder()
                      && a.m_lAmount == b.m_lAmount && a.m_bDebit == b.m_bDebit,
                  "an entry reads back exactly");
    }
    return 0;
}
