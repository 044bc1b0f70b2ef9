#pragma once

#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"

#include <cstdint>
#include <functional>
#include <vector>

// Fills a ledger with made-up entries the way opening a file does: one load,
// one sort, one notification. Adding tens of thousands of entries one by one
// costs a pass over the ledger each.
class CLedgerFill {
public:
    static void Load(CLedgerDoc& doc, int count, const std::function<void(CItem& item, int index)>& make)
    {
        std::vector<std::uint8_t> bytes;
        CArchive out(bytes);
        out.Write("FOLV", 4);
        out << static_cast<std::int16_t>(count);
        for (int i = 0; i < count; ++i) {
            CItem item;
            make(item, i);
            item.Serialize(out);
        }
        CArchive in{std::span<const std::uint8_t>(bytes)};
        doc.Serialize(in);
    }
};
