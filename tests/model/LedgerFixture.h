/*
 * Gives model tests a listener that keeps change hints in arrival order, a builder of single
 * entries, and a helper that returns a document's serialized bytes.
 */
#pragma once

#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/CDocumentObserver.h"

#include <cstdint>
#include <string>
#include <vector>

// Records every notification a document sends.
class CHintRecorder : public CDocumentObserver {
public:
    void OnDocumentChanged(std::int32_t hint) override { m_hints.push_back(hint); }
    std::vector<std::int32_t> m_hints;
};

// The item comes from new, so whoever receives the pointer must pass on its ownership or delete
// it.
inline CItem* MakeItem(ADate date, std::int32_t amount, bool debit, const std::string& code = "",
                       const std::string& memo = "")
{
    auto* item = new CItem;
    item->m_date = date;
    item->m_amount.SetAmount(amount);
    item->m_bDebit = debit ? 1 : 0;
    item->m_strCode = code;
    item->m_strMemo = memo;
    return item;
}

inline std::vector<std::uint8_t> SaveToBytes(CLedgerDoc& doc)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    return bytes;
}
