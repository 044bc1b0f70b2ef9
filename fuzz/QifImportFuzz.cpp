// The QIF importer: any bytes give entries or line-numbered reasons; once
// written, entries read back to the same text.
#include "fuzz/FuzzCheck.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/qif/CQifReader.h"
#include "interchange/qif/CQifWriter.h"
#include "tests/support/WriteAllWith.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CImportBatch batch("$");
    CQifReader::Read(input, batch);
    for (const std::string& error : batch.Errors())
        FuzzCheck(error.starts_with("Line "), "every reason names its line");
    if (!batch.IsGood())
        return 0;
    // QIF cannot hold a line break in a text, so the first writing may change
    // one; from then on the text is stable.
    const std::string text = WriteAllWith<CQifWriter>(batch.Entries());
    CImportBatch again("$");
    CQifReader::Read(text, again);
    FuzzCheck(again.IsGood() && again.Entries().size() == batch.Entries().size(), "written entries read back");
    FuzzCheck(WriteAllWith<CQifWriter>(again.Entries()) == text, "written entries read back to the same text");
    return 0;
}
