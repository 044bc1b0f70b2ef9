#include "platform/ui/print/CPrintSystem.h"

#include "platform/ui/qt/CQtText.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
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

// Dots per inch from a CUPS resolution, "300dpi", "300x600dpi" or "118dpcm"
// (the across figure); 0 for anything else.
int DotsPerInch(const char* text)
{
    char* end = nullptr;
    const long across = std::strtol(text, &end, 10);
    if (across <= 0 || across > 100000)
        return 0;
    if (*end == 'x')
        std::strtol(end + 1, &end, 10);
    if (std::strcmp(end, "dpi") == 0)
        return static_cast<int>(across);
    if (std::strcmp(end, "dpcm") == 0)
        return static_cast<int>((across * 254 + 50) / 100);
    return 0;
}

// The resolution the queue's user or administrator set: the user's option
// (lpoptions), else the queue's own default, which a PPD queue takes from its
// DefaultResolution. 0 where the queue names none.
int QueueDefaultResolution(const std::string& name)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest)
        return 0;
    int dpi = 0;
    for (const char* option : {"printer-resolution", "Resolution"}) {
        const char* value = cupsGetOption(option, dest->num_options, dest->options);
        if (dpi == 0 && value)
            dpi = DotsPerInch(value);
    }
    if (cups_dinfo_t* info = dpi == 0 ? cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest) : nullptr) {
        if (ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int down = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int across = ippGetResolution(attr, 0, &down, &units);
            const std::string text = std::to_string(across) + (units == IPP_RES_PER_CM ? "dpcm" : "dpi");
            dpi = DotsPerInch(text.c_str());
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return dpi;
}

CPrintDestination::Paper PaperOf(const QPageSize& size)
{
    return {CQtText::FromQString(size.key()), CQtText::FromQString(size.name())};
}

CPrintDestination DestinationOf(const QPrinterInfo& info)
{
    CPrintDestination dest;
    dest.m_strName = info.printerName().toStdString();
    dest.m_strPort = CQtText::FromQString(info.printerName());
    dest.m_strDevice = info.description().isEmpty() ? dest.m_strPort : CQtText::FromQString(info.description());
    dest.m_bDefault = info.isDefault();
    for (int dpi : info.supportedResolutions())
        if (dpi > 0)
            dest.m_resolutions.push_back(dpi);
    std::ranges::sort(dest.m_resolutions);
    const auto last = std::ranges::unique(dest.m_resolutions);
    dest.m_resolutions.erase(last.begin(), last.end());
    dest.m_nQueueResolution = QueueDefaultResolution(dest.m_strName);
    for (const QPageSize& size : info.supportedPageSizes())
        dest.m_papers.push_back(PaperOf(size));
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
