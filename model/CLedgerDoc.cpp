/*
 * Holds the entries in date order and keeps the total, the modified flag and the views in step
 * with them. A single added, restored or edited entry goes through Recalculate, which sorts, sums
 * and marks the document, and then a row hint is sent; AddItems and loading sort in bulk and sum
 * once. Deleted entries move to a list of their own, from which UndeleteItem hands them back to
 * AddItem.
 */
#include "model/CLedgerDoc.h"

#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <iterator>

CLedgerDoc::CLedgerDoc()
    : m_strSampleCode("AB123")
    , m_strSampleMemo("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
{
    // A two-digit month and day fill out even a picture of single letters, and the amount, near
    // the 32-bit minimum, has a sign and eight digits before the cents.
    ADate sampleDate;
    sampleDate.SetMonth(12);
    sampleDate.SetDay(12);
    m_strSampleDate = sampleDate.Format();
    AMoney sampleAmount;
    sampleAmount.SetAmount(-2100000000);
    m_strSampleAmount = sampleAmount.Format();
}

CLedgerDoc::~CLedgerDoc() = default;

std::int32_t CLedgerDoc::MakeHint(int first, int last)
{
    // One is added to each row so that 0 stays free to mean everything: first and last row 0 give
    // 1 | (1 << 16), which is 65537. Row numbers stay below kMaxItems, so each fits its 16 bits.
    const auto low = static_cast<std::uint32_t>(first + 1) & 0xFFFF;
    const auto high = static_cast<std::uint32_t>(last + 1) & 0xFFFF;
    return static_cast<std::int32_t>(low | (high << 16));
}

CLedgerDoc::HintRows CLedgerDoc::ReadHint(std::int32_t hint)
{
    const auto bits = static_cast<std::uint32_t>(hint);
    return {static_cast<int>(bits & 0xFFFF) - 1, static_cast<int>(bits >> 16) - 1};
}

CItem* CLedgerDoc::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

int CLedgerDoc::FindItem(const CItem* item) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

int CLedgerDoc::AddItem(CItem* item)
{
    if (!item || IsFull())
        return -1;
    const int n = GetItemCount();
    // The list owns the entry from here on. Row n is only where it starts: Recalculate may move
    // it, so its place is looked up again at the end.
    m_items.emplace_back(item);
    Recalculate();
    UpdateAllViews(MakeHint(n, n));
    return FindItem(item);
}

int CLedgerDoc::AddItems(std::vector<std::unique_ptr<CItem>>& items)
{
    if (items.empty() || items.size() > static_cast<std::size_t>(kMaxItems - GetItemCount()))
        return -1;
    const auto before = [](const std::unique_ptr<CItem>& a, const std::unique_ptr<CItem>& b) {
        return a->m_date.GetOrder() < b->m_date.GetOrder();
    };
    std::stable_sort(items.begin(), items.end(), before);
    // Found before the merge moves the entries out of both lists. With held dates 1, 3, 3, 5 and
    // an earliest new date of 3, the new entry lands in row 3, and the rows before it stay as they
    // were.
    const auto first = std::upper_bound(m_items.begin(), m_items.end(), items.front(), before) - m_items.begin();
    // A merge is stable: of equal dates the held entries come first.
    std::vector<std::unique_ptr<CItem>> merged;
    merged.reserve(m_items.size() + items.size());
    std::merge(std::make_move_iterator(m_items.begin()), std::make_move_iterator(m_items.end()),
               std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()), std::back_inserter(merged),
               before);
    m_items = std::move(merged);
    items.clear();
    RecalculateTotal();
    SetModifiedFlag();
    UpdateAllViews(MakeHint(static_cast<int>(first), GetItemCount() - 1));
    return static_cast<int>(first);
}

void CLedgerDoc::DeleteItem(int index)
{
    if (!GetItem(index))
        return;
    auto at = m_items.begin() + index;
    // Newest deletion in front, so that UndeleteItem restores the latest one first.
    m_undeleted.push_front(std::move(*at));
    m_items.erase(at);
    Recalculate();
    // The count is already one lower, so it names the row that used to be last: deleting row 2 of
    // 5 gives rows 2 to 4.
    UpdateAllViews(MakeHint(index, GetItemCount()));
}

int CLedgerDoc::UndeleteItem()
{
    if (m_undeleted.empty() || IsFull())
        return -1;
    // The check for a full ledger has to come first: release gives up ownership, and a full ledger
    // would make AddItem return -1 without taking the entry.
    CItem* item = m_undeleted.front().release();
    m_undeleted.pop_front();
    return AddItem(item);
}

int CLedgerDoc::ItemChanged(int index)
{
    CItem* item = GetItem(index);
    if (!item)
        return -1;
    Recalculate();
    UpdateAllViews(MakeHint(index, index));
    return FindItem(item);
}

void CLedgerDoc::SortItems()
{
    const std::size_t n = m_items.size();
    if (n < 2)
        return;
    // Cocktail passes, the first one backwards: an entry added at the end or
    // changed in place reaches its spot within three passes, and every
    // exchange tells the views which two rows changed.
    bool backwards = true;
    for (bool swapped = true; swapped; backwards = !backwards) {
        swapped = false;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const std::size_t i = backwards ? n - 2 - k : k;
            // Only a strictly earlier date moves forward, so entries of one date keep their order
            // and the passes end once one makes no exchange.
            if (m_items[i + 1]->m_date < m_items[i]->m_date) {
                std::swap(m_items[i], m_items[i + 1]);
                swapped = true;
                UpdateAllViews(MakeHint(static_cast<int>(i), static_cast<int>(i) + 1));
            }
        }
    }
}

void CLedgerDoc::RecalculateTotal()
{
    m_total.Clear();
    for (const auto& item : m_items)
        m_total.Add(*item);
}

void CLedgerDoc::Recalculate()
{
    SortItems();
    RecalculateTotal();
    SetModifiedFlag();
}

void CLedgerDoc::DeleteContents()
{
    m_items.clear();
    m_undeleted.clear();
    m_total.Clear();
}

bool CLedgerDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CLedgerDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Room for every record is made at once.
        std::size_t size = 0;
        for (const auto& item : m_items)
            size += CLedgerRecord::StoredSize(item->GetView(), item->m_amount.GetSymbol());
        ar.Reserve(sizeof CLedgerFile::kSignature + 2 + size);
        ar.Write(CLedgerFile::kSignature, sizeof CLedgerFile::kSignature);
        ar << static_cast<std::int16_t>(m_items.size());
        // The records are put one after another into size bytes asked for at once, so StoredSize
        // and Put must agree on the length of each.
        std::uint8_t* p = ar.Extend(size);
        for (const auto& item : m_items)
            p = CLedgerRecord::Put(p, item->GetView(), item->m_amount.GetSymbol());
        return;
    }

    // Read as CLedgerFile::Read reads, each record straight into its entry. A
    // file out of date order is put in order in one stable sort, which leaves
    // nothing for Recalculate's passes; the views are told about everything
    // below anyway.
    const int count = CLedgerFile::ReadCount(ar);
    m_items.reserve(CLedgerFile::RoomFor(count, ar));
    for (int i = 0; i < count; ++i)
        m_items.push_back(std::make_unique<CItem>(CLedgerRecord::Read(ar)));
    std::stable_sort(m_items.begin(), m_items.end(), [](const std::unique_ptr<CItem>& a, const std::unique_ptr<CItem>& b) {
        return a->m_date.GetOrder() < b->m_date.GetOrder();
    });
    RecalculateTotal();
    // Unlike Recalculate, loading leaves the document unmodified, even when the sort above moved
    // entries.
    SetModifiedFlag(false);
    UpdateAllViews(0);
}
