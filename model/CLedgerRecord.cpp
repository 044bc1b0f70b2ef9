/*
 * Reads one stored entry without copying its texts, keeping the start of the code, the three
 * lengths and flags from which the other texts are found.
 */
#include "model/CLedgerRecord.h"

#include "platform/core/CArchive.h"

CLedgerRecord CLedgerRecord::Read(CArchive& ar)
{
    CLedgerRecord record;
    const std::string_view code = ar.ReadString();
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
    // Each byte is widened unsigned before its shift, so the top bit is safe to set: 38 FF FF FF
    // gives 0xFFFFFF38, which is -200.
    record.m_lAmount = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0])
                                                 | (static_cast<std::uint32_t>(bytes[1]) << 8)
                                                 | (static_cast<std::uint32_t>(bytes[2]) << 16)
                                                 | (static_cast<std::uint32_t>(bytes[3]) << 24));
    // The gaps between the texts show how each length was stored. The memo starts 1 or 3 bytes
    // after the code, the symbol 5 or 7 after the memo, as the date lies between.
    record.m_nFlags = static_cast<std::uint8_t>((memo.data() - (code.data() + code.size()) == 3 ? kLongMemo : 0)
                                                | (symbol.data() - (memo.data() + memo.size()) == kDateBytes + 3 ? kLongSymbol : 0)
                                                | (flag ? kDebit : 0));
    return record;
}
