#pragma once

#include "interchange/values/CDateOrder.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/EDateOrder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CImportBatch;

// The fields of one QIF entry as they are met, before they are checked
// together: views into the file's text, which outlives the entry.
class CQifEntry {
public:
    bool IsEmpty() const { return m_nFirstLine == 0; }

    // Takes one line of the entry; false, with the reason given to the batch,
    // when the line cannot belong to it. Fields with no place in the ledger
    // are passed over.
    bool Take(char field, std::string_view value, std::size_t line, CImportBatch& batch);
    // Tells the file's witness of the order of its dates of this one.
    void AddDate(CDateOrder& order) const;
    // Whether it is the record of an account's opening balance that KMyMoney
    // writes: no amount, and the account itself, [account], as its category.
    bool IsOpeningBalanceOf(std::string_view account) const;
    // Its date read in order; nothing when it has none or none of that order.
    std::optional<CDay> Date(EDateOrder order) const;
    // The entry into the batch, or the reason why it cannot be one, held by
    // the batch until the whole file is read, with its date as Date reads it
    // in order. code and memo are room for its texts where they must be
    // converted, kept from one entry to the next.
    void Finish(EDateOrder order, const std::optional<CDay>& day, CImportBatch& batch, std::string& code,
                std::string& memo) const;

private:
    enum EField : std::size_t { date, amount, otherAmount, entryCode, entryMemo, payee, category, fieldCount };

    // The text of a field, a view of the file's or of its conversion in room.
    static bool Convert(std::string_view utf8, const char* name, std::size_t line, std::string& room,
                        std::string_view& text, CImportBatch& batch);
    bool Has(EField field) const { return m_nLines[field] != 0; }

    std::size_t m_nFirstLine = 0;
    // Where each of D, T, U, N, M, P and L stood, 0 for a field not met, and
    // its value.
    std::size_t m_nLines[fieldCount] = {};
    std::string_view m_values[fieldCount];
};
