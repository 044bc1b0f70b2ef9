#include "platform/ui/print/CPrintSystem.h"

#include "platform/ui/qt/CQtText.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinterInfo>

#include <algorithm>

namespace {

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

std::vector<CPrintDestination> CPrintSystem::GetDestinations()
{
    std::vector<CPrintDestination> destinations;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        destinations.push_back(DestinationOf(info));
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
    const QPageSize::PageSizeId local =
        QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    dest.m_strDefaultPaper = CQtText::FromQString(QPageSize(local).key());
    return dest;
}
