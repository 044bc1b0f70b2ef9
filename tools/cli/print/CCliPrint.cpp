#include "tools/cli/print/CCliPrint.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"
#include "platform/ui/CHeadlessQt.h"
#include "platform/ui/CPrintSystem.h"
#include "platform/ui/CPrinterDC.h"
#include "printing/CLedgerPrintJob.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "tools/cli/print/CCliModalHost.h"

#include <ostream>
#include <string_view>

namespace {

// A date field as the Print dialog fills it: today, then what was typed.
ADate TypedDate(const std::optional<std::string>& typed)
{
    ADate date;
    date.SetToday();
    if (typed)
        date.Parse(CWindows1252::FromUtf8(*typed).c_str());
    return date;
}

} // namespace

std::optional<CCliPrint::Request> CCliPrint::Parse(std::span<char* const> args)
{
    // FILE, then options each with its value.
    if (args.empty() || args.size() % 2 == 0)
        return std::nullopt;
    Request request;
    request.m_file = args[0];
    bool pdf = false;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        const char* value = args[i + 1];
        if (option == "--pdf" && !pdf) {
            request.m_pdf = value;
            pdf = true;
        } else if (option == "--from" && !request.m_strFrom) {
            request.m_strFrom = value;
        } else if (option == "--to" && !request.m_strTo) {
            request.m_strTo = value;
        } else {
            return std::nullopt;
        }
    }
    if (!pdf || request.m_pdf.empty())
        return std::nullopt;
    return request;
}

int CCliPrint::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    CLedgerDoc doc;
    if (const CDocument::Outcome outcome = doc.OnOpenDocument(request.m_file); !outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    CLedgerPrintJob::Choice choice;
    if (request.m_strFrom || request.m_strTo) {
        choice.m_range = CLedgerPrintJob::Choice::ERange::dates;
        choice.m_dateFrom = TypedDate(request.m_strFrom);
        choice.m_dateTo = TypedDate(request.m_strTo);
        // As the dialog shows the dates again once they are read.
        out << "From: " << CWindows1252::ToUtf8(choice.m_dateFrom.Format()) << '\n'
            << "To: " << CWindows1252::ToUtf8(choice.m_dateTo.Format()) << '\n';
    }

    // The job's status window and its pages need Qt, but no display.
    CHeadlessQt qt;
    CCliModalHost host(err);
    CModalHost* previous = CModalHost::Install(&host);

    const CPrintDestination pdf = CPrintSystem::GetPdfDestination();
    choice.m_strDevice = pdf.m_strDevice;
    choice.m_strPort = pdf.m_strPort;
    std::unique_ptr<CPrinterDC> dc = CPrinterDC::Create(CPrinterSelection::ForDestination(pdf));
    if (!dc) {
        CModalHost::Install(previous);
        err << CWindows1252::ToUtf8(LoadResourceString(IDS_PRINT_START_FAILED).value_or("")) << '\n';
        return 1;
    }
    dc->SetPdfFileQuestion([&](const std::string&) { return std::optional(request.m_pdf); });
    const bool printed = CLedgerPrintJob(doc, choice, -1).Print(*dc, nullptr);
    CModalHost::Install(previous);
    return printed ? 0 : 1;
}
