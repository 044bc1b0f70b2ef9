/*
 * Prints a ledger to a PDF file from the command line. Parse turns the words into a request; Run
 * opens the ledger, checks that the output may be written over, sets the date range and runs the
 * ledger's print job on the PDF destination. During the job a CCliModalHost answers its dialogs,
 * and the host that was installed before is put back on both ways out. Run returns 0 when the job
 * printed and 1 otherwise.
 */
#include "tools/cli/print/CCliPrint.h"

#include "model/CLedgerDoc.h"
#include "platform/core/CWindows1252.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/docview/CHeadlessQt.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/print/CPrinterDC.h"
#include "printing/CLedgerPrintJob.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "tools/cli/CCliDateRange.h"
#include "tools/cli/print/CCliModalHost.h"

#include <fcntl.h>
#include <ostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the pages may not go to out, or nothing: out is the ledger itself
// (through any link), another ledger, a folder, or a device or pipe. A new
// file is fine.
std::optional<std::string> RefusedOutput(const std::filesystem::path& ledger, const std::filesystem::path& out)
{
    struct stat target {};
    // stat follows symbolic links, so a link is judged by what it leads to.
    if (::stat(out.c_str(), &target) != 0)
        return std::nullopt;
    const std::string name = out.string();
    if (S_ISDIR(target.st_mode))
        return name + " is a folder; the PDF is not written there.";
    if (!S_ISREG(target.st_mode))
        return name + " is not a regular file; the PDF is not written there.";
    struct stat book {};
    // Device and inode together identify a file, so the ledger is recognised through a symbolic
    // link, a hard link or another spelling of its path.
    if (::stat(ledger.c_str(), &book) == 0 && book.st_dev == target.st_dev && book.st_ino == target.st_ino)
        return name + " is the ledger being printed; the PDF would replace it.";
    char head[4] = {};
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since stat. A
    // file of fewer than four bytes cannot hold the mark, so an empty one is accepted as output.
    const int fd = ::open(out.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool ledgerFile = fd >= 0 && ::read(fd, head, sizeof head) == sizeof head && std::string_view(head, 4) == "FOLV";
    if (fd >= 0)
        ::close(fd);
    if (ledgerFile)
        return name + " is a ledger file; the PDF would replace it.";
    return std::nullopt;
}

} // namespace

// A file followed by pairs makes an odd count: "book --pdf out.pdf" is 3 words, and 5 with --from
// and its date. The same check guarantees that args[i + 1] exists in the loop.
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
        // Each option is taken once; a repeated one fails its condition and ends in the last
        // branch, as an unknown one does.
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
    // --pdf is required, and an empty name for it is refused as well.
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
    // Checked before the printer is created, so that a refused file is left as it was.
    if (const std::optional<std::string> refused = RefusedOutput(request.m_file, request.m_pdf)) {
        err << *refused << '\n';
        return 1;
    }
    CLedgerPrintJob::Choice choice;
    // One date is enough to choose a range; the end that was not given goes to Typed as an empty
    // optional.
    if (request.m_strFrom || request.m_strTo) {
        choice.m_range = CLedgerPrintJob::Choice::ERange::dates;
        choice.m_dateFrom = CCliDateRange::Typed(request.m_strFrom);
        choice.m_dateTo = CCliDateRange::Typed(request.m_strTo);
        // As the dialog shows the dates again once they are read.
        out << "From: " << CWindows1252::ToUtf8(choice.m_dateFrom.Format()) << '\n'
            << "To: " << CWindows1252::ToUtf8(choice.m_dateTo.Format()) << '\n';
    }

    // The job's status window and its pages need Qt, but no display.
    CHeadlessQt qt;
    // The seam is given this local object's address, so every return from here on must install
    // previous again first. The printer context is declared after qt and the host and is therefore
    // destroyed before them.
    CCliModalHost host(err);
    CModalHost* previous = CModalSeam::Install(&host);

    const CPrintDestination pdf = CPrintSystem::GetPdfDestination();
    choice.m_strDevice = pdf.m_strDevice;
    choice.m_strPort = pdf.m_strPort;
    std::unique_ptr<CPrinterDC> dc = CPrinterDC::Create(CPrinterSelection::ForDestination(pdf));
    if (!dc) {
        CModalSeam::Install(previous);
        err << CWindows1252::ToUtf8(LoadResourceString(IDS_PRINT_START_FAILED).value_or("")) << '\n';
        return 1;
    }
    // The question for a file name is answered with the requested path, so no file dialog is
    // needed. The lambda refers to request, which lives until Run returns.
    dc->SetPdfFileQuestion([&](const std::string&) { return std::optional(request.m_pdf); });
    const bool printed = CLedgerPrintJob(doc, choice, -1).Print(*dc, nullptr);
    CModalSeam::Install(previous);
    return printed ? 0 : 1;
}
