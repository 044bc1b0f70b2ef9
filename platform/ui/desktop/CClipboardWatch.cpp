/*
 * Keeps a list of the formats another program offers on the X clipboard, so that Offers can answer
 * from memory. Each change of the clipboard runs Ask, which empties the list and requests the
 * owner's targets. The reply reaches nativeEventFilter as an event, and TakeAnswer turns its atoms
 * into names in m_offered. The watch shares Qt's own X connection and event loop, and g_pWatch
 * points to the one live instance.
 */
#include "platform/ui/desktop/CClipboardWatch.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

CClipboardWatch* g_pWatch = nullptr;

// Qt offers text under several X targets.
bool IsTextTarget(const std::string& name)
{
    return name == "UTF8_STRING" || name == "STRING" || name == "TEXT" || name.starts_with("text/plain");
}

} // namespace

std::unique_ptr<CClipboardWatch> CClipboardWatch::Start()
{
    // The cast fails without a GUI application, and the native interface is null on a platform
    // other than X11. A second watch is refused while one lives.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || g_pWatch)
        return nullptr;
    return std::unique_ptr<CClipboardWatch>(new CClipboardWatch(x11->connection()));
}

CClipboardWatch* CClipboardWatch::Get()
{
    return g_pWatch;
}

CClipboardWatch::CClipboardWatch(xcb_connection_t* connection)
    : m_pConnection(connection)
{
    // Atoms are fixed for the life of the X server, so looking them up once is enough.
    m_clipboard = Intern("CLIPBOARD");
    m_targets = Intern("TARGETS");
    m_property = Intern("_FOLVANE_TARGETS");
    m_manager = Intern("CLIPBOARD_MANAGER");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data;
    m_window = xcb_generate_id(m_pConnection);
    // A 1 by 1 input-only window that is not mapped: it exists to be the requestor that replies
    // are addressed to and to hold the property with the answer.
    xcb_create_window(m_pConnection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The filter has to be in place before the first Ask, whose reply would otherwise go by
    // unseen. That Ask covers a clipboard that was filled before the watch started.
    QCoreApplication::instance()->installNativeEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Ask(); });
    g_pWatch = this;
    Ask();
}

// Needs the application object and the X connection to be still alive.
CClipboardWatch::~CClipboardWatch()
{
    g_pWatch = nullptr;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(m_pConnection, m_window);
}

xcb_atom_t CClipboardWatch::Intern(const char* name) const
{
    // The X server itself answers, never another program.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(m_pConnection,
                              xcb_intern_atom(m_pConnection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void CClipboardWatch::Ask()
{
    // Emptied before asking, so the former owner's formats do not stand in for the new owner's.
    m_offered.clear();
    if (QGuiApplication::clipboard()->ownsClipboard())
        return;
    xcb_convert_selection(m_pConnection, m_window, m_clipboard, m_targets, m_property, XCB_CURRENT_TIME);
    // xcb buffers requests; without the flush this one could wait until something else is sent.
    xcb_flush(m_pConnection);
}

void CClipboardWatch::ForgetOwner()
{
    m_offered.clear();
}

// An owner that has not answered yet gives false, not nothing, so the caller does not go on to ask
// Qt, which could wait for that owner.
std::optional<bool> CClipboardWatch::Offers(const std::string& mime) const
{
    if (QGuiApplication::clipboard()->ownsClipboard())
        return std::nullopt;
    if (mime == "text/plain")
        for (const std::string& name : m_offered)
            if (IsTextTarget(name))
                return true;
    // Other formats must match a target's name exactly.
    return m_offered.contains(mime);
}

// By the X convention a running clipboard manager owns the CLIPBOARD_MANAGER selection. The X
// server is asked anew on each call, so a manager started later is noticed.
bool CClipboardWatch::HasClipboardManager() const
{
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(m_pConnection, xcb_get_selection_owner(m_pConnection, m_manager), nullptr),
        &std::free);
    return reply && reply->owner != XCB_NONE;
}

bool CClipboardWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as selection replies are: 159 & 0x7F
    // gives 31, XCB_SELECTION_NOTIFY.
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
        return false;
    const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    // Qt receives selection replies for its own pastes as well; those must pass on to it.
    if (notify.requestor != m_window)
        return false;
    TakeAnswer(notify);
    return true;
}

void CClipboardWatch::TakeAnswer(const xcb_selection_notify_event_t& event)
{
    m_offered.clear();
    // No property means the owner refused. The answer may also arrive after this program has taken
    // the clipboard over, and is then out of date.
    if (event.property == XCB_NONE || QGuiApplication::clipboard()->ownsClipboard())
        return;
    // The owner has answered: the list lies on this window, and the X server
    // hands it over.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_pConnection,
                               xcb_get_property(m_pConnection, 1, m_window, m_property, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 20 bytes are 5 targets.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    // All name requests go out before the first reply is awaited, which costs about one round trip
    // instead of one for each atom.
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_atom_name(m_pConnection, atoms[i]));
    for (const xcb_get_atom_name_cookie_t& cookie : cookies) {
        std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
            xcb_get_atom_name_reply(m_pConnection, cookie, nullptr), &std::free);
        if (name)
            m_offered.emplace(xcb_get_atom_name_name(name.get()),
                              static_cast<std::size_t>(xcb_get_atom_name_name_length(name.get())));
    }
}
