#pragma once

#include "model/AMoney.h"
#include "model/CItem.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CDocument.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// The open ledger: its entries in date order, the entries deleted since it was
// opened, its total, and the measured column layout its rows are drawn with.
class CLedgerDoc : public CDocument {
public:
    // The ledger file counts its entries in a signed 16-bit number.
    static constexpr int kMaxItems = 32767;

    CLedgerDoc();
    ~CLedgerDoc() override;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    bool IsFull() const { return GetItemCount() >= kMaxItems; }
    CItem* GetItem(int index) const;
    int FindItem(const CItem* item) const;

    // Takes the entry and returns its place in date order; -1 when the ledger
    // is full, in which case the caller keeps the entry.
    int AddItem(CItem* item);
    // Takes all the entries as one change: each filed after the entries of
    // its date already held, those of one date in the order given, as
    // AddItem for each in turn would file them, with one notification and
    // one total. Returns the first row they took; -1, with nothing taken,
    // when the ledger would hold more than it can, or for no entries.
    int AddItems(std::vector<std::unique_ptr<CItem>>& items);
    void DeleteItem(int index);
    // -1 when nothing is left to restore, or when the ledger is full (the entry
    // then stays on the list).
    int UndeleteItem();
    int ItemChanged(int index);
    int GetUndeleteCount() const { return static_cast<int>(m_undeleted.size()); }
    CLedgerTotal GetTotal() const { return m_total; }

    void SortItems();
    void Recalculate();

    void DeleteContents() override;
    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    // First and last changed rows, counted from 0, in one notification value.
    static std::int32_t MakeHint(int first, int last);
    struct HintRows {
        int m_nFirst;
        int m_nLast;
    };
    // The rows of a MakeHint value; a hint of 0 (everything) is no rows.
    static HintRows ReadHint(std::int32_t hint);

    std::string m_strSampleCode;
    std::string m_strSampleDate;
    std::string m_strSampleMemo;
    std::string m_strSampleAmount;

    // The layout of the device measured last.
    int m_cxGap = 0;
    int m_cyRow = 0;
    int m_cxCode = 0;
    int m_cxDate = 0;
    int m_cxMemo = 0;
    int m_cxAmount = 0;
    // The six as one value, so that a job can tell whether another device
    // measured the ledger since it did.
    struct Layout {
        int m_cxGap;
        int m_cyRow;
        int m_cxCode;
        int m_cxDate;
        int m_cxMemo;
        int m_cxAmount;

        bool operator==(const Layout&) const = default;
    };
    Layout GetLayout() const { return {m_cxGap, m_cyRow, m_cxCode, m_cxDate, m_cxMemo, m_cxAmount}; }

private:
    void RecalculateTotal();

    std::vector<std::unique_ptr<CItem>> m_items;
    std::deque<std::unique_ptr<CItem>> m_undeleted;
    CLedgerTotal m_total;
};
