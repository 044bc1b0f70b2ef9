// The clipboard entry record: any block gives an entry or none, and the entry
// encodes to a block that decodes to the same entry (a foreign text that fills
// its whole field loses its last character, to make room for the NUL).
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/CEntryRecord.h"
#include "model/CItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome();
    std::unique_ptr<CItem> item = CEntryRecord::Decode(std::span<const std::uint8_t>(data, size));
    FuzzCheck(!item == (size < CEntryRecord::kSize), "only a short block gives no entry");
    if (!item)
        return 0;
    FuzzCheck(item->m_strCode.size() <= CEntryRecord::kCodeField && item->m_strMemo.size() <= CEntryRecord::kMemoField,
              "texts end within their fields");
    const auto block = CEntryRecord::Encode(*item);
    std::unique_ptr<CItem> again = CEntryRecord::Decode(block);
    FuzzCheck(again && again->m_strCode == item->m_strCode.substr(0, CEntryRecord::kCodeField - 1)
                  && again->m_strMemo == item->m_strMemo.substr(0, CEntryRecord::kMemoField - 1)
                  && again->m_date == item->m_date && again->m_amount.GetAmount() == item->m_amount.GetAmount()
                  && again->m_bDebit == item->m_bDebit,
              "an encoded entry decodes to itself");
    FuzzCheck(CEntryRecord::Encode(*again) == block, "encoding is stable");
    return 0;
}
