#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Puts a ledger's entries, or the records they are read from, in date order,
// stably, as the order of the entries on one date is the user's. orderOf gives
// an element's date as one number that orders as the dates do
// (ADate::Order). A list already in date order, or strictly against it as a
// file written newest first is, costs one pass; any other is sorted on keys
// that carry each element's place, so that no two keys are equal.
class CStableDateSort {
public:
    template <typename T, typename OrderOf>
    static void Sort(std::vector<T>& items, OrderOf orderOf)
    {
        const std::size_t n = items.size();
        if (n < 2)
            return;
        bool ascending = true;
        bool descending = true;
        std::uint32_t before = orderOf(items[0]);
        for (std::size_t i = 1; i < n && (ascending || descending); ++i) {
            const std::uint32_t after = orderOf(items[i]);
            ascending = ascending && before <= after;
            descending = descending && before > after;
            before = after;
        }
        if (ascending)
            return;
        if (descending) {
            std::reverse(items.begin(), items.end());
            return;
        }
        std::vector<std::uint64_t> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = (std::uint64_t{orderOf(items[i])} << 32) | i;
        std::sort(keys.begin(), keys.end());
        std::vector<T> sorted;
        sorted.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            sorted.push_back(std::move(items[keys[i] & 0xFFFFFFFF]));
        items.swap(sorted);
    }
};
