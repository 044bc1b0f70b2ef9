/*
 * Runs a print job as a sequence of document calls: StartDoc opens the spool file and starts a
 * painter on it, the page calls and EndDoc pass through GoOn, and EndDoc delivers the file. GoOn
 * runs the abort procedure and drops the job when it says stop. m_bInDoc marks an open job, while
 * m_bCancelled outlives the job until the next StartDoc.
 */
#include "platform/ui/print/CPrinterDC.h"

#include "platform/ui/print/CPrintSystem.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Starts at 0, 0 because the painter's origin is the corner of the printable area, not of the
// paper.
CRect WholePage(const QPrinter& printer)
{
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    return {0, 0, page.width(), page.height()};
}

} // namespace

std::unique_ptr<CPrinterDC> CPrinterDC::Create(const CPrinterSelection& selection)
{
    std::unique_ptr<CPrinterDC> dc(new CPrinterDC(CPrintSystem::NewPrinter(), selection));
    if (!dc->m_spool.Configure(*dc->m_printer))
        return nullptr;
    dc->SetClip(WholePage(*dc->m_printer));
    return dc;
}

// The base class is initialised before the members, so it takes the raw pointer while printer
// still owns the device.
CPrinterDC::CPrinterDC(std::unique_ptr<QPrinter> printer, const CPrinterSelection& selection)
    : CQtDC(printer.get(), nullptr, {})
    , m_printer(std::move(printer))
    , m_selection(selection)
    , m_spool(selection)
{
}

CPrinterDC::~CPrinterDC()
{
    DropJob();
}

int CPrinterDC::GetDeviceCaps(int nIndex) const
{
    switch (nIndex) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_printer->resolution();
    case HORZRES:
        return WholePage(*m_printer).Width();
    case VERTRES:
        return WholePage(*m_printer).Height();
    default:
        return 0;
    }
}

CPoint CPrinterDC::GetPrintingOffset() const
{
    const QPoint origin = m_printer->pageRect(QPrinter::DevicePixel).topLeft().toPoint();
    return {origin.x(), origin.y()};
}

int CPrinterDC::StartDoc(const std::string& docName)
{
    if (m_bInDoc)
        return SP_ERROR;
    std::filesystem::path target;
    if (m_spool.IsPdfFile()) {
        std::optional<std::filesystem::path> chosen = m_pdfFileQuestion ? m_pdfFileQuestion(docName) : std::nullopt;
        if (!chosen)
            return SP_USERABORT;
        target = *chosen;
    }
    if (!m_spool.Open(*m_printer, docName, target))
        return SP_ERROR;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        // The spool file already exists here, but m_bInDoc is not yet set, so AbortDoc would not
        // remove it.
        m_spool.Discard();
        return SP_ERROR;
    }
    SetPainter(std::move(painter));
    m_bInDoc = true;
    m_bCancelled = false;
    m_nPagesStarted = 0;
    return 1;
}

int CPrinterDC::StartPage()
{
    if (const int state = GoOn(); state <= 0)
        return state;
    // The painter begins on the first page; each later page is a new one.
    if (m_nPagesStarted++ > 0)
        m_printer->newPage();
    return 1;
}

int CPrinterDC::EndPage()
{
    return GoOn();
}

int CPrinterDC::EndDoc()
{
    if (const int state = GoOn(); state <= 0)
        return state;
    // Ending the painter completes the PDF, so it must come before Deliver.
    GetPainter()->end();
    SetPainter(nullptr);
    m_bInDoc = false;
    return m_spool.Deliver() ? 1 : SP_ERROR;
}

int CPrinterDC::AbortDoc()
{
    if (!m_bInDoc)
        return SP_ERROR;
    DropJob();
    return 1;
}

int CPrinterDC::GoOn()
{
    // Tested before m_bInDoc, which DropJob has cleared: later calls of a cancelled job then still
    // answer SP_APPABORT rather than SP_ERROR.
    if (m_bCancelled)
        return SP_APPABORT;
    if (!m_bInDoc)
        return SP_ERROR;
    const AbortProc abortProc = GetAbortProc();
    if (abortProc && !abortProc(this, 0)) {
        m_bCancelled = true;
        DropJob();
        return SP_APPABORT;
    }
    return 1;
}

void CPrinterDC::DropJob()
{
    // The painter must end while the printer still exists, and before its output file is removed.
    if (GetPainter())
        GetPainter()->end();
    SetPainter(nullptr);
    m_spool.Discard();
    m_bInDoc = false;
}
