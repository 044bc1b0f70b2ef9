/*
 * Builds the list of print destinations from Qt's printer information and adds a PDF destination
 * of its own. Each route that would make Qt contact the print server goes through ServerAnswers
 * first, which remembers a silent server between calls. FindDestination and GetDefaultDestination
 * both work on a fresh GetDestinations list, so each of them may question the server again.
 */
#include "platform/ui/print/CPrintSystem.h"

#include "platform/ui/qt/CQtText.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// A print server that takes the connection but never answers would hold the
// program in Qt's own request for good: it is asked first, with a bound.
constexpr int kAnswerMilliseconds = 1500;
// One that did not answer is not asked again for a while, so that the
// dialogs of one Print each do not wait again.
constexpr auto kSilenceKept = std::chrono::seconds(15);

// The silence is remembered for one host and port, so switching to another server asks at once. An
// answer clears the memory.
bool ServerAnswers()
{
    static std::string s_silentServer;
    static std::chrono::steady_clock::time_point s_silentSince;
    const std::string server = std::string(cupsServer()) + ":" + std::to_string(ippPort());
    const auto now = std::chrono::steady_clock::now();
    if (server == s_silentServer && now - s_silentSince < kSilenceKept)
        return false;
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kAnswerMilliseconds,
                                nullptr);
    // Refused at once: Qt finds no printers at once too.
    if (!http)
        return true;
    // The callback's 0 tells CUPS to give up when the time runs out; 1 would make it go on
    // waiting.
    httpSetTimeout(http, kAnswerMilliseconds / 1000.0, [](http_t*, void*) { return 0; }, nullptr);
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    // An error reply still counts as an answer, for example that no default printer exists. Only a
    // missing response or an internal error, which CUPS also reports for a broken exchange, counts
    // as silence.
    const bool answered = response != nullptr && cupsLastError() != IPP_STATUS_ERROR_INTERNAL;
    ippDelete(response);
    httpClose(http);
    if (answered) {
        s_silentServer.clear();
    } else {
        s_silentServer = server;
        // now was taken before the wait, so the 15 seconds include it: after a wait of 1.5
        // seconds, 13.5 remain.
        s_silentSince = now;
    }
    return answered;
}

CPrintDestination::Paper PaperOf(const QPageSize& size)
{
    return {CQtText::FromQString(size.key()), CQtText::FromQString(size.name())};
}

CPrintDestination DestinationOf(const QPrinterInfo& info)
{
    CPrintDestination dest;
    // The name stays in UTF-8 because CPrintSpool hands it back to Qt and CUPS to find the
    // printer; the port and device texts are converted to the program's text.
    dest.m_strName = info.printerName().toStdString();
    dest.m_strPort = CQtText::FromQString(info.printerName());
    dest.m_strDevice = info.description().isEmpty() ? dest.m_strPort : CQtText::FromQString(info.description());
    dest.m_bDefault = info.isDefault();
    for (int dpi : info.supportedResolutions())
        if (dpi > 0)
            dest.m_resolutions.push_back(dpi);
    // unique drops only neighbouring duplicates, so the sort must come first: 600, 300, 600
    // becomes 300, 600.
    std::ranges::sort(dest.m_resolutions);
    const auto last = std::ranges::unique(dest.m_resolutions);
    dest.m_resolutions.erase(last.begin(), last.end());
    for (const QPageSize& size : info.supportedPageSizes())
        dest.m_papers.push_back(PaperOf(size));
    // A valid default paper is added to the list if the printer left it out, so that a selection
    // made from the defaults passes CPrinterSelection::Fits.
    const QPageSize defaultSize = info.defaultPageSize();
    if (defaultSize.isValid()) {
        dest.m_strDefaultPaper = CQtText::FromQString(defaultSize.key());
        if (!dest.OffersPaper(dest.m_strDefaultPaper))
            dest.m_papers.insert(dest.m_papers.begin(), PaperOf(defaultSize));
    } else if (!dest.m_papers.empty()) {
        dest.m_strDefaultPaper = dest.m_papers.front().m_strKey;
    }
    return dest;
}

} // namespace

std::unique_ptr<QPrinter> CPrintSystem::NewPrinter()
{
    if (ServerAnswers())
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A new QPrinter asks the print server for its default printer. Pointed
    // at a socket that is not there, the question fails at once.
    cupsSetServer("/nonexistent/folvane-silent-print-server");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Null returns CUPS to its default server; otherwise later requests would go to the missing
    // socket too.
    cupsSetServer(nullptr);
    return printer;
}

std::vector<CPrintDestination> CPrintSystem::GetDestinations()
{
    std::vector<CPrintDestination> destinations;
    if (ServerAnswers())
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            destinations.push_back(DestinationOf(info));
    // Moves the default printer to the front and keeps the order of the rest. The PDF destination
    // is appended afterwards, so the list is never empty and front() is valid.
    std::ranges::stable_partition(destinations, &CPrintDestination::m_bDefault);
    destinations.push_back(GetPdfDestination());
    return destinations;
}

std::optional<CPrintDestination> CPrintSystem::FindDestination(const std::string& name)
{
    for (CPrintDestination& dest : GetDestinations())
        if (dest.m_strName == name)
            return std::move(dest);
    return std::nullopt;
}

CPrintDestination CPrintSystem::GetDefaultDestination()
{
    return GetDestinations().front();
}

CPrintDestination CPrintSystem::GetPdfDestination()
{
    CPrintDestination dest;
    dest.m_strName = CPrintDestination::kPdfFile;
    dest.m_strDevice = CPrintDestination::kPdfFile;
    dest.m_strPort = "FILE:";
    dest.m_bPdfFile = true;
    dest.m_resolutions = {300, 600};
    for (QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5})
        dest.m_papers.push_back(PaperOf(QPageSize(id)));
    // Either result is among the four papers above, so the default is always one on offer.
    const QPageSize::PageSizeId local =
        QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    dest.m_strDefaultPaper = CQtText::FromQString(QPageSize(local).key());
    return dest;
}
