#pragma once

#include "interchange/output/CChunkedOutput.h"
#include "model/CItem.h"
#include "model/CLedgerFile.h"
#include "model/CLedgerRecord.h"
#include "model/CEntryView.h"
#include "platform/core/CArchive.h"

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

// An import batch's entries, saved as a ledger of their own in their order and
// written from its records as export writes them.
template <typename Writer>
std::string WriteAllWith(std::span<const CEntryView> entries)
{
    std::vector<std::uint8_t> bytes;
    CLedgerFile::Write({}, bytes, entries, "$");
    CArchive ar{std::span<const std::uint8_t>(bytes)};
    std::vector<CLedgerRecord> records(static_cast<std::size_t>(CLedgerFile::ReadCount(ar)));
    for (CLedgerRecord& record : records)
        record = CLedgerRecord::Read(ar);
    std::ostringstream text;
    CChunkedOutput out(text);
    Writer::Write(out, records);
    out.Finish();
    return std::move(text).str();
}
