#pragma once

#include "platform/ui/window/CCmdTarget.h"

#include <optional>
#include <string>
#include <string_view>

class CLedgerDoc;
class CLedgerView;

// Find and Find Next: the next entry whose code or memo holds a text, letter
// case aside for the letters of Windows-1252, from the row after the current
// one on, going on from the top after the last; the current row itself is
// looked at last. The entry found becomes the current row; when none holds
// the text, a message says so and the current row stays. The text looked
// for last is kept for Find Next and for the next Find's field.
class CLedgerFindCommands : public CCmdTarget {
public:
    explicit CLedgerFindCommands(CLedgerView& view);

    void OnFind();
    void OnFindNext();
    // Both need an entry to look at.
    void OnUpdateFind(CCmdUI& ui);

    // The row of the next entry after nCurrent holding the text, -1 when none.
    static int FindFrom(const CLedgerDoc& doc, int nCurrent, std::string_view text);

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    void Search();

    CLedgerView& m_view;
    std::optional<std::string> m_strLast;
};
