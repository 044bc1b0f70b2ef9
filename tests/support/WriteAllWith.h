#pragma once

#include "model/CItem.h"
#include "model/CLedgerRecord.h"
#include "tools/cli/CChunkedOutput.h"

#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

// Owned entries handed to a CSV or QIF writer, which takes them by pointer.
template <typename Writer>
std::string WriteAllWith(const std::vector<std::unique_ptr<CItem>>& items)
{
    std::vector<const CItem*> pointers;
    for (const auto& item : items)
        pointers.push_back(item.get());
    return Writer::Write(pointers);
}

// Records, such as an import batch's entries, written as export writes them.
template <typename Writer>
std::string WriteAllWith(std::span<const CLedgerRecord> records)
{
    std::ostringstream text;
    CChunkedOutput out(text);
    Writer::Write(out, records);
    out.Finish();
    return std::move(text).str();
}
