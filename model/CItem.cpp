#include "model/CItem.h"

#include "platform/core/CArchive.h"

#include <new>

FOLVANE_IMPLEMENT_DYNCREATE(CItem, CObject, 1)

namespace {

struct FreeSlot {
    FreeSlot* m_pNext;
};

// The blocks stay chained from here for the program's life, so that the room
// they hold is never taken for a leak.
struct Block {
    static constexpr std::size_t kSlots = 1024;

    Block* m_pNext;
    alignas(CItem) unsigned char m_slots[kSlots][sizeof(CItem)];
};

Block* s_pBlocks = nullptr;
FreeSlot* s_pFree = nullptr;

void AddBlock()
{
    auto* block = new Block;
    block->m_pNext = s_pBlocks;
    s_pBlocks = block;
    // Handed out from the front, so that entries made together lie together.
    for (std::size_t i = Block::kSlots; i-- > 0;)
        s_pFree = new (block->m_slots[i]) FreeSlot{s_pFree};
}

// The stored forms ADate and AMoney read, made in place rather than read over
// a blank.
ADate ReadDate(CArchive& ar)
{
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::uint16_t year = 0;
    ar >> day >> month >> year;
    return ADate(year, month, day);
}

AMoney ReadAmount(CArchive& ar)
{
    const std::string_view symbol = ar.ReadString();
    // An amount cut short keeps the bytes that are there; the flag then finds
    // the end.
    std::uint8_t bytes[4] = {};
    ar.Read(bytes, sizeof bytes);
    const auto amount = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0])
                                                  | (static_cast<std::uint32_t>(bytes[1]) << 8)
                                                  | (static_cast<std::uint32_t>(bytes[2]) << 16)
                                                  | (static_cast<std::uint32_t>(bytes[3]) << 24));
    return AMoney(amount, std::string(symbol));
}

std::uint8_t ReadFlag(CArchive& ar)
{
    std::uint8_t flag = 0;
    ar >> flag;
    return flag ? 1 : 0;
}

} // namespace

void* CItem::operator new(std::size_t size)
{
    if (size != sizeof(CItem))
        return ::operator new(size);
    if (!s_pFree)
        AddBlock();
    FreeSlot* slot = s_pFree;
    s_pFree = slot->m_pNext;
    return slot;
}

void CItem::operator delete(void* p, std::size_t size)
{
    if (!p)
        return;
    if (size != sizeof(CItem)) {
        ::operator delete(p);
        return;
    }
    s_pFree = new (p) FreeSlot{s_pFree};
}

CItem::CItem(const ADate& date, const AMoney& amount)
    : m_date(date)
    , m_amount(amount)
{
}

CItem::CItem(CArchive& ar)
    : m_strCode(ar.ReadString())
    , m_strMemo(ar.ReadString())
    , m_date(ReadDate(ar))
    , m_amount(ReadAmount(ar))
    , m_bDebit(ReadFlag(ar))
{
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_strCode);
        ar.WriteString(m_strMemo);
        m_date.Serialize(ar);
        m_amount.Serialize(ar);
        ar << m_bDebit;
        return;
    }
    m_strCode = ar.ReadString();
    m_strMemo = ar.ReadString();
    m_date.Serialize(ar);
    m_amount.Serialize(ar);
    m_bDebit = ReadFlag(ar);
}

std::int64_t CItem::GetSignedAmount() const
{
    const std::int64_t amount = m_amount.GetAmount();
    return m_bDebit ? -amount : amount;
}
