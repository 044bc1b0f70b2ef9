// The CSV importer: any bytes give entries or line-numbered reasons; entries
// written out again read back exactly.
#include "fuzz/FuzzCheck.h"
#include "tests/support/WriteAllWith.h"
#include "tools/cli/CCsvReader.h"
#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CImportBatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CImportBatch batch("$");
    CCsvReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), batch);
    for (const std::string& error : batch.Errors())
        FuzzCheck(error.starts_with("Line "), "every reason names its line");
    if (!batch.IsGood())
        return 0;
    const std::string text = WriteAllWith<CCsvWriter>(batch.Items());
    CImportBatch again("$");
    CCsvReader::Read(text, again);
    FuzzCheck(again.IsGood() && again.Items().size() == batch.Items().size(), "written entries read back");
    for (std::size_t i = 0; i < batch.Items().size(); ++i) {
        const CItem& a = *batch.Items()[i];
        const CItem& b = *again.Items()[i];
        FuzzCheck(a.m_strCode == b.m_strCode && a.m_strMemo == b.m_strMemo && a.m_date == b.m_date
                      && a.m_amount.GetAmount() == b.m_amount.GetAmount() && a.m_bDebit == b.m_bDebit,
                  "an entry reads back exactly");
    }
    return 0;
}
