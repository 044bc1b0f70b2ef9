#pragma once

#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/EDateOrder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CImportBatch;

// Which order a file's dates are written in. Given with --dates it is taken as
// it stands; otherwise each date rules out the orders in which it is no
// calendar date (a first field over 12 is no month), and when more than one
// order is left the regional settings' short-date picture chooses among them.
// A file whose dates fit no one order, or fit several but not the settings'
// one, is refused rather than read one way or the other on a guess.
class CDateOrder {
public:
    explicit CDateOrder(std::optional<EDateOrder> chosen);

    // A date of the file, as written and as split (nothing when it is no
    // date in any order).
    void Add(std::string_view text, const std::optional<CInterchangeDate::Written>& written, std::size_t line);
    // The order to read every date in; nothing, with the reason given to the
    // batch, when the dates leave no single one.
    std::optional<EDateOrder> Decide(CImportBatch& batch) const;
    // The order of the day, month and year fields in sShortDate.
    static EDateOrder FromSettings();
    // As messages show it: "MM/DD/YYYY".
    static const char* Form(EDateOrder order);

private:
    std::optional<EDateOrder> m_chosen;
    unsigned m_nFits = 7; // a bit for each order the dates so far fit
    // A bit for each order whose place of the year the dates that fit no
    // order have: 2025-13-45 is a year-first date all the same.
    unsigned m_nShapes = 0;
    std::size_t m_nFirstLine = 0;
    std::size_t m_nConflictLine = 0;
    std::string m_strConflict;
};
