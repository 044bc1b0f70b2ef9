#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

// What another program offers on the X clipboard, learnt without waiting:
// when the clipboard changes hands the formats are asked for, and the answer
// is taken as an event when it comes. Until it comes, and for good from an
// owner that never answers, nothing counts as offered, so that a menu's
// update rule never waits on another program. Exists only on X, and must go
// before Qt does.
class CClipboardWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // Starts watching; null away from X. The watch is the one Get gives
    // for as long as it lives.
    static std::unique_ptr<CClipboardWatch> Start();
    static CClipboardWatch* Get();
    ~CClipboardWatch() override;

    // Whether the owner offers the MIME type; nothing while this program
    // itself owns the clipboard (Qt then knows without asking anyone).
    std::optional<bool> Offers(const std::string& mime) const;
    // The owner did not hand over data it offered: it counts as offering
    // nothing until the clipboard changes hands again.
    void ForgetOwner();
    // Whether a clipboard manager runs, to keep the clipboard after exit.
    bool HasClipboardManager() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit CClipboardWatch(xcb_connection_t* connection);
    xcb_atom_t Intern(const char* name) const;
    void Ask();
    void TakeAnswer(const xcb_selection_notify_event_t& event);

    xcb_connection_t* m_pConnection;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_targets = 0;
    xcb_atom_t m_property = 0;
    xcb_atom_t m_manager = 0;
    std::set<std::string> m_offered;
};
