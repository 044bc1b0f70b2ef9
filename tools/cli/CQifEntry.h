#pragma once

#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/EDateOrder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CDateOrder;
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
    // Its date as a witness of the file's date order.
    void AddDate(CDateOrder& order) const;
    // The entry into the batch, or the reason why it cannot be one.
    void Finish(EDateOrder order, CImportBatch& batch) const;

private:
    static bool Convert(std::string_view utf8, const char* name, std::size_t line, std::string& out,
                        CImportBatch& batch);

    std::size_t m_nFirstLine = 0;
    std::size_t m_nLines[6] = {}; // where each of D, T, U, N, M and P stood
    std::optional<std::string_view> m_date;
    std::optional<CInterchangeDate::Written> m_written; // m_date split, for each order tried
    std::optional<std::string_view> m_amount;
    std::optional<std::string_view> m_otherAmount;
    std::optional<std::string_view> m_code;
    std::optional<std::string_view> m_memo;
    std::optional<std::string_view> m_payee;
};
