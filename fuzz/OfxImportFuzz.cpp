// The OFX reader: any bytes give entries or reasons that name their line,
// in time and memory that grow with the bytes alone.
#include "fuzz/FuzzCheck.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/ofx/COfxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CImportBatch batch("$");
    COfxReader::Read(input, batch);
    for (const std::string& error : batch.Errors())
        FuzzCheck(error.starts_with("Line "), "every reason names its line");
    FuzzCheck(batch.IsGood() || batch.Entries().empty(), "a refused statement gives no entries");
    return 0;
}
