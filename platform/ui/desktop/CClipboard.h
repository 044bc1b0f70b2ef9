#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class CWnd;
class QMimeData;

// The system clipboard, opened by one window for one command at a time.
// A registered format's name is used as it stands as its MIME type and X11
// target, so every running copy of the program, and tools such as
// `xclip -t NAME`, see the same format. CF_TEXT is text/plain: its bytes are
// Windows-1252 text ending in a NUL, converted at the crossing.
class CClipboard {
public:
    static constexpr unsigned CF_TEXT = 1;

    // The same number for the same name, for as long as the program runs; 0
    // for an empty name.
    static unsigned RegisterClipboardFormat(std::string_view name);

    // True unless the clipboard is already open.
    static bool OpenClipboard(CWnd* pOwner);
    // Data set from now on replaces everything on the clipboard at Close.
    static bool EmptyClipboard();
    static bool SetClipboardData(unsigned format, std::vector<std::uint8_t> data);
    static bool IsClipboardFormatAvailable(unsigned format);
    // The bytes offered under the format, or nothing.
    static std::optional<std::vector<std::uint8_t>> GetClipboardData(unsigned format);
    static bool CloseClipboard();

    // What was last placed is the only copy there is (an entry cut from its
    // ledger): until the clipboard changes hands, HoldsOnlyCopy says so.
    static void MarkOnlyCopy();
    static bool HoldsOnlyCopy();
    // Whether a clipboard manager runs and takes the clipboard over when
    // the program ends; without one, what it placed goes with it.
    static bool IsKeptAfterExit();

private:
    static QMimeData* s_pPending;
    static bool s_bOpen;
    static bool s_bEmptied;
};
