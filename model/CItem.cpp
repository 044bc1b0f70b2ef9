#include "model/CItem.h"

#include "model/CLedgerRecord.h"
#include "platform/core/CArchive.h"

#include <new>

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
    : CItem(CLedgerRecord::Read(ar))
{
}

CItem::CItem(const CLedgerRecord& record)
    : m_strCode(record.GetCode())
    , m_strMemo(record.GetMemo())
    , m_date(record.GetYear(), record.GetMonth(), record.GetDay())
    , m_amount(record.GetAmount(), std::string(record.GetSymbol()))
    , m_bDebit(record.IsDebit() ? 1 : 0)
{
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CLedgerRecord::Write(ar, GetView(), m_amount.GetSymbol());
        return;
    }
    m_strCode = ar.ReadString();
    m_strMemo = ar.ReadString();
    m_date.Serialize(ar);
    m_amount.Serialize(ar);
    std::uint8_t flag = 0;
    ar >> flag;
    m_bDebit = flag ? 1 : 0;
}
