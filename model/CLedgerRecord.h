#pragma once

#include "model/CEntryView.h"
#include "platform/core/CArchive.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One entry as a ledger file stores it, read in place: its texts stay among
// the loaded bytes and are valid as long as they are. A ledger of them costs
// an eighth of the room its entries would: the record keeps where its code
// starts and each text's length, and finds the memo and the symbol from
// there, as they follow the code in the file.
class CLedgerRecord {
public:
    // Reads one record as an entry is read from a ledger file: a record cut
    // short raises CArchiveException::endOfFile, except within its amount,
    // whose bytes there are are kept, as the flag after it then finds the end.
    // Inline: a ledger reads thousands in a row.
    [[gnu::always_inline]] static CLedgerRecord Read(CArchive& ar);
    // Writes an entry's fields in the stored form, as a ledger document
    // stores its entries: each text in the short form when it fits, and the
    // debit flag as 1 or 0.
    static void Write(CArchive& ar, const CEntryView& entry, std::string_view symbol);
    // The size of that stored form, and the form written from p on into room
    // made for it, returning where it ends: a ledger makes room for all its
    // records at once.
    static std::size_t StoredSize(const CEntryView& entry, std::string_view symbol);
    static std::uint8_t* Put(std::uint8_t* p, const CEntryView& entry, std::string_view symbol);
    // The record written anew from its fields, so that a text read in the
    // long form, or a flag of 2, is written as the document would write it.
    void Write(CArchive& ar) const { Write(ar, GetView(), GetSymbol()); }
    // The same as StoredSize and Put do: the bytes the record views are
    // copied as one piece where they already are that form, as the ledgers
    // and imports of this program write them.
    std::size_t StoredSize() const
    {
        return CArchive::StoredSize(m_nCode) + CArchive::StoredSize(m_nMemo) + kDateBytes
               + CArchive::StoredSize(m_nSymbol) + sizeof m_lAmount + 1;
    }
    // size is the record's StoredSize.
    std::uint8_t* Put(std::uint8_t* p, std::size_t size) const;

    std::string_view GetCode() const { return {m_pCode, m_nCode}; }
    std::string_view GetMemo() const { return {MemoStart(), m_nMemo}; }
    std::string_view GetSymbol() const { return {SymbolStart(), m_nSymbol}; }
    std::uint16_t GetYear() const { return m_nYear; }
    std::uint8_t GetMonth() const { return m_nMonth; }
    std::uint8_t GetDay() const { return m_nDay; }
    std::uint32_t GetDateOrder() const { return ADate::Order(m_nYear, m_nMonth, m_nDay); }
    std::int32_t GetAmount() const { return m_lAmount; }
    bool IsDebit() const { return (m_nFlags & kDebit) != 0; }

    CEntryView GetView() const
    {
        return {GetCode(), GetMemo(), m_nYear, m_nMonth, m_nDay, m_lAmount, IsDebit()};
    }

private:
    // A text's length comes in one byte, or in three when it is 255 or more
    // or was stored so.
    enum : std::uint8_t { kLongMemo = 1, kLongSymbol = 2, kDebit = 4, kLongCode = 8 };
    // The four bytes of the date lie between the memo and the symbol's length.
    static constexpr std::size_t kDateBytes = 4;

    const char* MemoStart() const { return m_pCode + m_nCode + ((m_nFlags & kLongMemo) ? 3 : 1); }
    const char* SymbolStart() const
    {
        return MemoStart() + m_nMemo + kDateBytes + ((m_nFlags & kLongSymbol) ? 3 : 1);
    }

    const char* m_pCode = nullptr;
    std::uint16_t m_nCode = 0;
    std::uint16_t m_nMemo = 0;
    std::uint16_t m_nSymbol = 0;
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nMonth = 1;
    std::uint16_t m_nYear = 0;
    std::uint8_t m_nDay = 1;
    std::int32_t m_lAmount = 0;
};

inline std::size_t CLedgerRecord::StoredSize(const CEntryView& entry, std::string_view symbol)
{
    return CArchive::StoredSize(entry.m_code) + CArchive::StoredSize(entry.m_memo) + kDateBytes
           + CArchive::StoredSize(symbol) + sizeof entry.m_lAmount + 1;
}

inline std::uint8_t* CLedgerRecord::Put(std::uint8_t* p, const CEntryView& entry, std::string_view symbol)
{
    p = CArchive::PutString(p, entry.m_code);
    p = CArchive::PutString(p, entry.m_memo);
    *p++ = entry.m_nDay;
    *p++ = entry.m_nMonth;
    p = CArchive::PutValue(p, entry.m_nYear);
    p = CArchive::PutString(p, symbol);
    p = CArchive::PutValue(p, entry.m_lAmount);
    *p++ = entry.m_bDebit ? 1 : 0;
    return p;
}

inline void CLedgerRecord::Write(CArchive& ar, const CEntryView& entry, std::string_view symbol)
{
    Put(ar.Extend(StoredSize(entry, symbol)), entry, symbol);
}

[[gnu::always_inline]] inline CLedgerRecord CLedgerRecord::Read(CArchive& ar)
{
    CLedgerRecord record;
    const std::size_t before = ar.RemainingBytes();
    const std::string_view code = ar.ReadString();
    const std::size_t codeBytes = before - ar.RemainingBytes() - code.size();
    const std::string_view memo = ar.ReadString();
    ar >> record.m_nDay >> record.m_nMonth >> record.m_nYear;
    const std::string_view symbol = ar.ReadString();
    std::uint8_t bytes[4] = {};
    ar.Read(bytes, sizeof bytes);
    std::uint8_t flag = 0;
    ar >> flag;

    record.m_pCode = code.data();
    record.m_nCode = static_cast<std::uint16_t>(code.size());
    record.m_nMemo = static_cast<std::uint16_t>(memo.size());
    record.m_nSymbol = static_cast<std::uint16_t>(symbol.size());
    record.m_lAmount = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0])
                                                 | (static_cast<std::uint32_t>(bytes[1]) << 8)
                                                 | (static_cast<std::uint32_t>(bytes[2]) << 16)
                                                 | (static_cast<std::uint32_t>(bytes[3]) << 24));
    const std::size_t memoBytes = static_cast<std::size_t>(memo.data() - (code.data() + code.size()));
    const std::size_t symbolBytes = static_cast<std::size_t>(symbol.data() - (memo.data() + memo.size())) - kDateBytes;
    record.m_nFlags = static_cast<std::uint8_t>((memoBytes == 3 ? kLongMemo : 0) | (symbolBytes == 3 ? kLongSymbol : 0)
                                                | (flag ? kDebit : 0) | (codeBytes == 3 ? kLongCode : 0));
    return record;
}

inline std::uint8_t* CLedgerRecord::Put(std::uint8_t* p, std::size_t size) const
{
    // Each length in the long form where it must be and only there, and a
    // debit flag of 0 or 1.
    const auto asWritten = [this](std::uint8_t longForm, std::uint16_t length) {
        return ((m_nFlags & longForm) != 0) == (length >= 0xFF);
    };
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(m_pCode) - ((m_nFlags & kLongCode) ? 3 : 1);
    if (!asWritten(kLongCode, m_nCode) || !asWritten(kLongMemo, m_nMemo) || !asWritten(kLongSymbol, m_nSymbol)
        || bytes[size - 1] > 1)
        return Put(p, GetView(), GetSymbol());
    CArchive::CopyBytes(p, bytes, size);
    return p + size;
}
