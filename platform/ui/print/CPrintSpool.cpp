/*
 * Writes a print job into a temporary PDF and then passes it on. Configure must come first,
 * because it settles whether the destination is the PDF file or a print queue, and Open and
 * Deliver branch on that. Open makes the file and points the printer at it; once drawing has
 * finished, Deliver renames it to the target or submits it to CUPS. A non-empty m_tempPath means
 * that a file is owned, and Discard removes the file and clears the path.
 */
#include "platform/ui/print/CPrintSpool.h"

#include "platform/core/CWindows1252.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/qt/CQtText.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// A new empty file beside pattern's folder, named from it with XXXXXX
// replaced; empty on failure.
std::filesystem::path MakeTempFile(const std::filesystem::path& pattern)
{
    std::string name = pattern.string();
    // mkstemps needs the length of the fixed tail after XXXXXX: 4 for ".pdf", 5 for ".part". It
    // replaces the X's within name and creates the file for its owner only.
    const int fd = ::mkstemps(name.data(), static_cast<int>(pattern.extension().string().size()));
    if (fd < 0)
        return {};
    ::close(fd);
    return name;
}

// A job's temporary file is named prefix, the pid of the program writing
// it, a dash, six random characters and suffix. One whose program has gone
// (killed while it printed) is of no use to anyone: the next job removes it.
std::filesystem::path MakeJobFile(const std::filesystem::path& folder, const std::string& prefix,
                                  const std::string& suffix)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        const auto dash = middle.find('-');
        // For "4711-a1B2c3" the dash is at 4 and 11 - 4 = 7, the dash plus six random characters;
        // only digits may stand before it. Other files that share the prefix and suffix are left
        // alone.
        if (dash == 0 || dash == std::string::npos || middle.size() - dash != 7
            || middle.find_first_not_of("0123456789") != dash)
            continue;
        const long pid = std::strtol(middle.substr(0, dash).c_str(), nullptr, 10);
        struct stat st {};
        // lstat does not follow links, so a symbolic link with a matching name is skipped, as is
        // another user's file.
        if (pid <= 0 || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
            continue;
        // Signal 0 delivers nothing and only tests the pid. A failure other than ESRCH, such as
        // EPERM, means that the process exists, so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(it->path(), ec);
        // Without this, one failed remove would end the scan through the loop's !ec test.
        ec.clear();
    }
    return MakeTempFile(folder / (prefix + std::to_string(::getpid()) + "-XXXXXX" + suffix));
}

// Tries the printer's own sizes first, since they can include ones that Qt's standard list lacks.
// Keys are compared in the program's text, the form in which the selection keeps them.
std::optional<QPageSize> PageSizeFor(const QPrinterInfo& info, const std::string& key)
{
    for (const QPageSize& size : info.supportedPageSizes())
        if (CQtText::FromQString(size.key()) == key)
            return size;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (CQtText::FromQString(QPageSize::key(sizeId)) == key)
            return QPageSize(sizeId);
    }
    return std::nullopt;
}

// The paper and its printable area as the printer reports them; the PDF
// destination prints to the paper's edges.
QPageLayout LayoutFor(const CPrinterSelection& selection, const QPrinterInfo& info)
{
    const auto orientation = selection.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageSize size = PageSizeFor(info, selection.m_strPaper).value_or(QPageSize(QPageSize::Letter));
    if (info.isNull())
        return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Point);
    // The job's printer writes PDF and does not know the device's margins; a second QPrinter bound
    // to the device supplies them.
    QPrinter probe(info, QPrinter::HighResolution);
    probe.setPageSize(size);
    probe.setPageOrientation(orientation);
    QPageLayout layout = probe.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout;
}

} // namespace

CPrintSpool::CPrintSpool(CPrinterSelection selection) : m_selection(std::move(selection)) {}

CPrintSpool::~CPrintSpool()
{
    Discard();
}

bool CPrintSpool::Configure(QPrinter& printer)
{
    const std::optional<CPrintDestination> dest = CPrintSystem::FindDestination(m_selection.m_strDestination);
    if (!dest)
        return false;
    m_bPdfFile = dest->m_bPdfFile;
    QPrinterInfo info;
    if (!m_bPdfFile) {
        info = QPrinterInfo::printerInfo(QString::fromStdString(dest->m_strName));
        if (info.isNull())
            return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(m_selection.m_nResolution);
    printer.setPageLayout(LayoutFor(m_selection, info));
    printer.setFullPage(false);
    // The PDF holds one set of pages; Submit asks the print system for the copies.
    printer.setCopyCount(1);
    printer.setCreator(QStringLiteral("Folvane"));
    return true;
}

bool CPrintSpool::Open(QPrinter& printer, const std::string& docName, const std::filesystem::path& pdfTarget)
{
    Discard();
    if (m_bPdfFile) {
        if (pdfTarget.empty())
            return false;
        // Made absolute now, so that a later change of working directory does not move the target.
        m_target = std::filesystem::absolute(pdfTarget);
        // A device or a pipe would be replaced by a regular file.
        std::error_code error;
        const auto type = std::filesystem::status(m_target, error).type();
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular
            && type != std::filesystem::file_type::directory)
            return false;
        // In the target's own folder, so that Deliver's rename stays within one file system. For
        // report.pdf the name is like .report.pdf.4711-a1B2c3.part.
        m_tempPath = MakeJobFile(m_target.parent_path(), "." + m_target.filename().string() + ".", ".part");
    } else {
        std::error_code ec;
        m_tempPath = MakeJobFile(std::filesystem::temp_directory_path(ec), "folvane-print-", ".pdf");
    }
    if (m_tempPath.empty())
        return false;
    m_strTitle = CWindows1252::ToUtf8(docName);
    printer.setOutputFileName(QString::fromStdString(m_tempPath.string()));
    printer.setDocName(QString::fromStdString(m_strTitle));
    return true;
}

bool CPrintSpool::Deliver()
{
    if (m_tempPath.empty())
        return false;
    bool delivered = false;
    if (m_bPdfFile) {
        // The temporary file was made private; the PDF gets the permissions
        // of any new file of the user's.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        std::error_code error;
        // With a mask of 022 this gives 0666 & ~022 = 0644.
        std::filesystem::permissions(m_tempPath, static_cast<std::filesystem::perms>(0666 & ~mask), error);
        std::filesystem::rename(m_tempPath, m_target, error);
        delivered = !error;
    } else {
        delivered = Submit();
    }
    // After a rename the old path is gone and this just clears m_tempPath; after a submission or a
    // failure it deletes the file.
    Discard();
    return delivered;
}

void CPrintSpool::Discard()
{
    if (m_tempPath.empty())
        return;
    std::error_code error;
    std::filesystem::remove(m_tempPath, error);
    m_tempPath.clear();
}

bool CPrintSpool::Submit()
{
    // cupsAddOption may reallocate the array and returns the new count, so both are carried from
    // call to call.
    cups_option_t* options = nullptr;
    int count = 0;
    const std::string media = m_selection.m_strPaper;
    if (!media.empty())
        count = cupsAddOption("media", media.c_str(), count, &options);
    const std::string resolution = std::to_string(m_selection.m_nResolution) + "dpi";
    count = cupsAddOption("printer-resolution", resolution.c_str(), count, &options);
    if (m_selection.m_nCopies > 1) {
        const std::string copies = std::to_string(m_selection.m_nCopies);
        count = cupsAddOption("copies", copies.c_str(), count, &options);
        count = cupsAddOption("multiple-document-handling",
                              m_selection.m_bCollate ? "separate-documents-collated-copies"
                                                     : "separate-documents-uncollated-copies",
                              count, &options);
    }
    // The result is the job's number, or 0 on failure.
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, m_selection.m_strDestination.c_str(), m_tempPath.c_str(),
                                   m_strTitle.c_str(), count, options);
    cupsFreeOptions(count, options);
    return job > 0;
}
