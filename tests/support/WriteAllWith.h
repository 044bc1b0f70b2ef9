#pragma once

#include "model/CItem.h"

#include <memory>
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
