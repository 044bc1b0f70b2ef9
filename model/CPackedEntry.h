#pragma once

#include "model/ADate.h"
#include "model/CEntryView.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

// An entry's fields in 32 bytes, its texts viewed where they are held: what
// an import keeps of each new entry until the ledger is saved, which writes
// its stored form then, once. A record and its stored bytes take twice the
// room, all of it fresh memory.
class CPackedEntry {
public:
    CPackedEntry() = default;
    // A text is kept as far as a ledger file stores it, 65,535 bytes; the
    // texts must outlive the entry.
    explicit CPackedEntry(const CEntryView& entry)
        : m_pCode(entry.m_code.data())
        , m_pMemo(entry.m_memo.data())
        , m_nCode(Length(entry.m_code))
        , m_nMemo(Length(entry.m_memo))
        , m_nYear(entry.m_nYear)
        , m_nMonth(entry.m_nMonth)
        , m_nDay(entry.m_nDay)
        , m_lAmount(entry.m_lAmount)
        , m_bDebit(entry.m_bDebit)
    {
    }

    std::string_view GetCode() const { return {m_pCode, m_nCode}; }
    std::string_view GetMemo() const { return {m_pMemo, m_nMemo}; }
    std::uint16_t GetYear() const { return m_nYear; }
    std::uint8_t GetMonth() const { return m_nMonth; }
    std::uint8_t GetDay() const { return m_nDay; }
    std::uint32_t GetDateOrder() const { return ADate::Order(m_nYear, m_nMonth, m_nDay); }
    std::int32_t GetAmount() const { return m_lAmount; }
    bool IsDebit() const { return m_bDebit; }

    CEntryView GetView() const { return {GetCode(), GetMemo(), m_nYear, m_nMonth, m_nDay, m_lAmount, m_bDebit}; }

private:
    static std::uint16_t Length(std::string_view text)
    {
        return static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), 0xFFFF));
    }

    const char* m_pCode = nullptr;
    const char* m_pMemo = nullptr;
    std::uint16_t m_nCode = 0;
    std::uint16_t m_nMemo = 0;
    std::uint16_t m_nYear = 0;
    std::uint8_t m_nMonth = 1;
    std::uint8_t m_nDay = 1;
    std::int32_t m_lAmount = 0;
    bool m_bDebit = false;
};
