/*
 * Keeps the program's texts in one map and fills values into them. LoadResourceString looks a
 * number up and gives nothing for an unknown one; FormatResourceString builds on it and replaces
 * the place marks in a single pass.
 */
#include "resources/StringTable.h"

#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

#include <map>

std::optional<std::string> LoadResourceString(unsigned nID)
{
    // The document string is seven fields parted by newlines, the second one empty. A field is
    // found by its position, so an empty one must keep its newline.
    static const std::map<unsigned, std::string> strings = {
        {IDR_MAINFRAME, "Folvane\n\nFolvane Document\nFolvane Files (*.fvn)\n.fvn\nfolvanefile\nFolvane File"},
        {IDS_DELETE_QUESTION, "Are you sure you want to delete this entry?"},
        {IDS_DELETE_CAPTION, "Entry"},
        {IDS_TOTAL_LABEL, "Total:"},
        {IDS_LEDGER_FULL, "This ledger is full: it holds 32,767 entries, the most a ledger file can store."},
        {IDS_CLIPBOARD_ONLY_COPY, "The entry you cut is only on the clipboard, and it is lost when Folvane ends.\n"
                                  "Choose Cancel to paste it first."},
        {IDS_CANNOT_FIND, "Cannot find \"%1\"."},
        {IDS_IMPORTED, "Imported %1 entries; passed over %2 already in the ledger."},
        {IDS_NOTHING_IMPORTED, "Nothing was imported; %1 is unchanged."},
        {IDS_MORE_REASONS, "... and %1 more."},
        {IDS_AMOUNT_TOO_LARGE, "Please enter an amount no larger than %1."},
        {IDS_APP_TITLE, "Folvane"},
        {IDS_PRINT_ON_PORT, "on %1"},
        {IDS_PRINT_START_FAILED, "Could not start print job."},
        {IDS_PRINT_FAILED, "Could not print %1."},
    };
    if (auto it = strings.find(nID); it != strings.end())
        return it->second;
    return std::nullopt;
}

std::string FormatResourceString(unsigned nID, std::string_view first, std::string_view second)
{
    // An unknown number falls back to the two values with a blank between, so they still reach the
    // reader.
    const std::string text = LoadResourceString(nID).value_or("%1 %2");
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % at the end or before another character is copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            // The increment moves on to the digit, and the loop's own steps past it. Inserted text
            // is not scanned again, so a %2 inside first stays.
            out += text[++i] == '1' ? first : second;
            continue;
        }
        out += text[i];
    }
    return out;
}
