#pragma once

#include "model/CItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What a reader made of an interchange file: the entries in file order, or the
// reasons, line by line, why the file cannot be taken.
class CImportBatch {
public:
    // The currency symbol the new entries carry, as a typed entry would.
    explicit CImportBatch(std::string symbol);

    void AddEntry(std::string&& code, std::string&& memo, const ADate& date, std::int32_t amount, bool debit);
    // An entry of the batch's currency that is not yet in it, for a reader
    // that learns the date only after the other fields; AddEntry takes it
    // once they are all set.
    std::unique_ptr<CItem> NewEntry() const;
    void AddEntry(std::unique_ptr<CItem> item);
    // Reasons are kept in the order of their lines, however they are found.
    void AddError(std::size_t line, const std::string& reason);
    // A reason for a place that is no line ("Transaction 3"), kept in order
    // among the others by where it stands.
    void AddError(const std::string& place, std::size_t order, const std::string& reason);

    bool IsGood() const { return m_errors.empty(); }
    std::vector<std::unique_ptr<CItem>>& Items() { return m_items; }
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    AMoney m_money; // the symbol, copied into each new entry with its amount
    std::vector<std::unique_ptr<CItem>> m_items;
    std::vector<std::string> m_errors;
    std::vector<std::size_t> m_errorLines;
};
