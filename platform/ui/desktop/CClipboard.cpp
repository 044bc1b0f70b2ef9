/*
 * Offers Windows-style clipboard calls on top of Qt's clipboard. A writer goes through
 * OpenClipboard, EmptyClipboard, SetClipboardData and CloseClipboard: the data gathers in one
 * pending QMimeData and reaches the system at the close. Readers look up the format's MIME type,
 * ask the watch or Qt whether it is offered, and fetch the bytes while the clipboard is open.
 * Placed data is still followed afterwards, so that it can be marked as the only copy.
 */
#include "platform/ui/desktop/CClipboard.h"

#include "platform/ui/desktop/CClipboardWatch.h"
#include "platform/core/CWindows1252.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QVariant>

#include <map>
#include <string>

// Owned here from EmptyClipboard until CloseClipboard gives it to Qt; null at other times.
QMimeData* CClipboard::s_pPending = nullptr;
bool CClipboard::s_bOpen = false;
bool CClipboard::s_bEmptied = false;

namespace {

// Registered formats start at 0xC000 as on Windows, well clear of CF_TEXT.
constexpr unsigned kFirstRegistered = 0xC000;
// A property on the placed QMimeData itself, so the mark vanishes with that data and new data
// starts unmarked.
constexpr const char* kOnlyCopy = "folvaneOnlyCopy";

// The data last handed to the clipboard, for as long as Qt keeps it.
QPointer<QMimeData>& Placed()
{
    static QPointer<QMimeData> s_placed;
    return s_placed;
}

std::map<std::string, unsigned, std::less<>>& Registered()
{
    static std::map<std::string, unsigned, std::less<>> formats;
    return formats;
}

// Nothing for a number that was not registered, which makes the callers refuse the format.
std::optional<QString> MimeType(unsigned format)
{
    if (format == CClipboard::CF_TEXT)
        return QStringLiteral("text/plain");
    for (const auto& [name, number] : Registered())
        if (number == format)
            return QString::fromStdString(name);
    return std::nullopt;
}

} // namespace

unsigned CClipboard::RegisterClipboardFormat(std::string_view name)
{
    if (name.empty())
        return 0;
    auto& formats = Registered();
    if (auto it = formats.find(name); it != formats.end())
        return it->second;
    // Entries are not removed, so the size gives a fresh number: 0xC000 for the first name, 0xC001
    // for the second. The number depends on the order of registration and means nothing to another
    // process; the name does.
    const unsigned number = kFirstRegistered + static_cast<unsigned>(formats.size());
    formats.emplace(std::string(name), number);
    return number;
}

bool CClipboard::OpenClipboard(CWnd*)
{
    if (s_bOpen)
        return false;
    s_bOpen = true;
    s_bEmptied = false;
    return true;
}

// The system clipboard is untouched until the close, so GetClipboardData still reads the old
// contents after this call. A second call discards what was set since the first.
bool CClipboard::EmptyClipboard()
{
    if (!s_bOpen)
        return false;
    delete s_pPending;
    s_pPending = new QMimeData;
    s_bEmptied = true;
    return true;
}

bool CClipboard::SetClipboardData(unsigned format, std::vector<std::uint8_t> data)
{
    const auto mime = MimeType(format);
    if (!s_bOpen || !s_bEmptied || !mime)
        return false;
    if (format == CF_TEXT) {
        std::string text(data.begin(), data.end());
        // The text ends at the first NUL, or at the end of the data when there is none: the bytes
        // of "ab", NUL, "cd" give "ab".
        text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
        s_pPending->setText(QString::fromStdString(CWindows1252::ToUtf8(text)));
    } else {
        s_pPending->setData(*mime, QByteArray(reinterpret_cast<const char*>(data.data()),
                                              static_cast<qsizetype>(data.size())));
    }
    return true;
}

bool CClipboard::IsClipboardFormatAvailable(unsigned format)
{
    const auto mime = MimeType(format);
    if (!mime)
        return false;
    // Another program's formats are known without asking it again.
    if (CClipboardWatch* watch = CClipboardWatch::Get())
        if (const std::optional<bool> offered = watch->Offers(mime->toStdString()))
            return *offered;
    // Reached without a watch, or when this program owns the clipboard and the watch has no
    // answer.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered && offered->hasFormat(*mime);
}

std::optional<std::vector<std::uint8_t>> CClipboard::GetClipboardData(unsigned format)
{
    const auto mime = MimeType(format);
    if (!s_bOpen || !IsClipboardFormatAvailable(format))
        return std::nullopt;
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return std::nullopt;
    if (format == CF_TEXT) {
        std::string text = CWindows1252::FromUtf8(offered->text().toStdString());
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // Even empty text yields one byte, the closing NUL.
        bytes.push_back(0);
        return bytes;
    }
    const QByteArray data = offered->data(*mime);
    // An owner that offered the format but hands nothing over has stopped
    // answering: Qt waited for it once, and no one waits for it again.
    if (data.isEmpty())
        if (CClipboardWatch* watch = CClipboardWatch::Get(); watch && !QGuiApplication::clipboard()->ownsClipboard())
            watch->ForgetOwner();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

bool CClipboard::CloseClipboard()
{
    if (!s_bOpen)
        return false;
    s_bOpen = false;
    if (s_bEmptied) {
        // The clipboard takes the data over.
        QGuiApplication::clipboard()->setMimeData(s_pPending);
        Placed() = s_pPending;
        // Qt owns the object now; a pointer left here would be deleted a second time by the next
        // EmptyClipboard.
        s_pPending = nullptr;
    }
    return true;
}

// Call it after CloseClipboard, which records the placed data; before that, the mark would land on
// the previous data.
void CClipboard::MarkOnlyCopy()
{
    if (Placed())
        Placed()->setProperty(kOnlyCopy, true);
}

bool CClipboard::HoldsOnlyCopy()
{
    // Qt deletes the data once another program owns the clipboard.
    const QMimeData* placed = Placed();
    // While this program owns the clipboard, mimeData returns the very object that was placed, so
    // comparing pointers shows whether it is still current.
    return placed && placed->property(kOnlyCopy).toBool() && QGuiApplication::clipboard()->mimeData() == placed;
}

bool CClipboard::IsKeptAfterExit()
{
    const CClipboardWatch* watch = CClipboardWatch::Get();
    return watch && watch->HasClipboardManager();
}
