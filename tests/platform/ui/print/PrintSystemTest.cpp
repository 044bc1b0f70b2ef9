/*
 * Checks printing from the list of destinations to the finished pages, against a private CUPS
 * server started for each test. A job goes through a fixed order: a selection is made for a
 * destination, the spool configures the QPrinter, Open starts the job, the pages are painted, and
 * Deliver or Discard ends it. Until delivery the output stays in a temporary file, so the tests
 * look at the file system and the server's job count before and after that step. The server's
 * output is read back as PDF to compare pages.
 */
#include "platform/ui/print/CPrintSpool.h"
#include "platform/ui/print/CPrintSystem.h"
#include "tests/support/CPdfFile.h"
#include "tests/support/CPrivateCupsServer.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The server is started and stopped around each test, so jobs and queues do not carry over. Some
// tests stop it themselves, which means Stop must also accept a server that is already stopped
// when TearDown runs.
class PrintSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQtTestApp::Ensure();
        CPrivateCupsServer::Get().Start();
    }

    void TearDown() override { CPrivateCupsServer::Get().Stop(); }

    // Keeps the order GetDestinations gives, since the position of the default printer and of the
    // PDF file is part of what is checked.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const CPrintDestination& dest : CPrintSystem::GetDestinations())
            names.push_back(dest.m_strName);
        return names;
    }

    // Writes pages numbered from 1, each with its number as text.
    static void PaintPages(QPrinter& printer, int pages)
    {
        // The painter ends the document when it goes out of scope, so the pages are complete by
        // the time the caller delivers or discards the job. The printer must have been configured
        // and opened before.
        QPainter painter(&printer);
        for (int page = 1; page <= pages; ++page) {
            // The painter already starts on page 1; asking for a new page there would put an empty
            // sheet in front.
            if (page > 1)
                printer.newPage();
            painter.drawText(QPointF(300, 300), QStringLiteral("Folvane page %1").arg(page));
        }
    }

    CTempHome m_home;
};

TEST_F(PrintSystemTest, OffersTheDefaultPrinterFirstAndThePdfFileLast)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{"FolvanePDF", "FolvaneDraft", CPrintDestination::kPdfFile}));

    const CPrintDestination printer = CPrintSystem::GetDefaultDestination();
    EXPECT_EQ(printer.m_strName, "FolvanePDF");
    EXPECT_TRUE(printer.m_bDefault);
    EXPECT_FALSE(printer.m_bPdfFile);
    EXPECT_EQ(printer.m_strDevice, "Folvane test printer FolvanePDF");
    EXPECT_EQ(printer.m_strPort, "FolvanePDF");
    EXPECT_EQ(printer.m_resolutions, (std::vector<int>{300, 600}));
    EXPECT_EQ(printer.GetDefaultResolution(), 300); // the description's DefaultResolution
    EXPECT_EQ(printer.m_strDefaultPaper, "Letter");
    EXPECT_TRUE(printer.OffersPaper("A4"));

    // The PDF file comes last in the list, so back() finds it without knowing its name.
    const CPrintDestination pdf = CPrintSystem::GetDestinations().back();
    EXPECT_TRUE(pdf.m_bPdfFile);
    EXPECT_EQ(pdf.m_strPort, "FILE:");
    EXPECT_TRUE(pdf.OffersPaper(pdf.m_strDefaultPaper));
}

// What the tests see of a queue comes from the private server and its own
// client settings alone, whatever the system has for a queue of that name.
TEST_F(PrintSystemTest, TheTestsSeeThePrivateServersSettingsOnly)
{
    struct Case {
        const char* options;
        const char* paper;
    };
    // The second case shows that the paper returns to the printer's own once the option is gone,
    // and leaves the client settings empty.
    const Case cases[] = {{"Dest FolvanePDF PageSize=A4\n", "A4"}, {"", "Letter"}};
    for (const Case& c : cases) {
        CPrivateCupsServer::Get().SetClientOptions(c.options);
        const std::optional<CPrintDestination> printer = CPrintSystem::FindDestination("FolvanePDF");
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->m_strDefaultPaper, c.paper) << c.options;
    }
}

// A job starts at the resolution the queue's user or administrator chose; the
// finest offered only where the queue names none it offers.
TEST_F(PrintSystemTest, TheDefaultResolutionIsTheQueuesOwn)
{
    struct Case {
        const char* options;
        int dpi;
    };
    // Both option names and the forms 600dpi and 600x600dpi are understood. The 1200dpi case names
    // a resolution the queue lacks, so the finest offered, 600, is taken. "fine" holds no number
    // and gives 300, the same as with no option set.
    const Case cases[] = {
        {"", 300},
        {"Dest FolvanePDF printer-resolution=600dpi\n", 600},
        {"Dest FolvanePDF Resolution=600dpi\n", 600},
        {"Dest FolvanePDF Resolution=600x600dpi\n", 600},
        {"Dest FolvanePDF printer-resolution=1200dpi\n", 600},
        {"Dest FolvanePDF Resolution=fine\n", 300},
    };
    for (const Case& c : cases) {
        CPrivateCupsServer::Get().SetClientOptions(c.options);
        const std::optional<CPrintDestination> printer = CPrintSystem::FindDestination("FolvanePDF");
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->GetDefaultResolution(), c.dpi) << c.options;
    }
    // The last case left an option behind; clear it.
    CPrivateCupsServer::Get().SetClientOptions("");
}

TEST_F(PrintSystemTest, WithoutPrintersOnlyThePdfFileIsOffered)
{
    // With no server to ask, listing still succeeds, the default falls back to the PDF file, and
    // looking up a queue by name finds nothing.
    CPrivateCupsServer::Get().Stop();
    EXPECT_EQ(Names(), std::vector<std::string>{CPrintDestination::kPdfFile});
    EXPECT_TRUE(CPrintSystem::GetDefaultDestination().m_bPdfFile);
    EXPECT_FALSE(CPrintSystem::FindDestination("FolvanePDF"));
}

TEST_F(PrintSystemTest, SelectionFitsOnlyWhatThePrinterOffers)
{
    const CPrintDestination printer = *CPrintSystem::FindDestination("FolvaneDraft");
    // A fresh selection starts from the destination's own default paper and resolution with one
    // copy, so it fits that destination as it stands.
    CPrinterSelection selection = CPrinterSelection::ForDestination(printer);
    EXPECT_EQ(selection.m_strDestination, "FolvaneDraft");
    EXPECT_EQ(selection.m_strPaper, "Letter");
    EXPECT_EQ(selection.m_nResolution, 300);
    EXPECT_EQ(selection.m_nCopies, 1);
    EXPECT_TRUE(selection.Fits(printer));

    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*change)(CPrinterSelection&);
    };
    const Case cases[] = {
        {"another printer", [](CPrinterSelection& s) { s.m_strDestination = "FolvanePDF"; }},
        {"a paper it lacks", [](CPrinterSelection& s) { s.m_strPaper = "Legal"; }},
        {"a resolution it lacks", [](CPrinterSelection& s) { s.m_nResolution = 1200; }},
        {"no copies", [](CPrinterSelection& s) { s.m_nCopies = 0; }},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy in one field, so a refusal can be put down to that field
        // alone.
        CPrinterSelection changed = selection;
        c.change(changed);
        EXPECT_FALSE(changed.Fits(printer)) << c.what;
    }
}

TEST_F(PrintSystemTest, AJobReachesThePrinterOnlyWhenDelivered)
{
    CPrinterSelection selection = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvanePDF"));
    // Set outright because the page rectangle expected below is counted in pixels at this
    // resolution.
    selection.m_nResolution = 300;
    CPrintSpool spool(selection);
    QPrinter printer;
    ASSERT_TRUE(spool.Configure(printer));
    ASSERT_TRUE(spool.Open(printer, "LEDGER.FVN"));
    // Letter at 300 dots per inch less the printer's quarter-inch edges.
    EXPECT_EQ(printer.resolution(), 300);
    // Letter is 8.5 x 11 inches, 2550 x 3300 pixels at 300 dots per inch. An edge of 75 pixels on
    // each side leaves 2400 x 3150, starting at (75, 75).
    EXPECT_EQ(printer.pageRect(QPrinter::DevicePixel).toRect(), QRect(75, 75, 2400, 3150));
    // Taken after Open and before Deliver, while the temporary file is in use, so its removal can
    // be checked later.
    const std::filesystem::path temp = spool.GetTempPath();
    PaintPages(printer, 2);
    EXPECT_TRUE(std::filesystem::exists(temp));
    EXPECT_EQ(CPrivateCupsServer::Get().CountJobs(), 0) << "nothing is sent while the job runs";

    ASSERT_TRUE(spool.Deliver());
    // Handing over a job does not mean it has been printed; the output is read after the queue has
    // finished with it.
    ASSERT_TRUE(CPrivateCupsServer::Get().WaitForJobs());
    EXPECT_FALSE(std::filesystem::exists(temp));
    const CPdfFile output(CPrivateCupsServer::Get().OutputOf("FolvanePDF"));
    EXPECT_EQ(output.GetPageCount(), 2);
    // The page size is in points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ(output.GetPageSize(), "612 x 792");
    EXPECT_NE(output.GetPageText(2).find("Folvane page 2"), std::string::npos);
}

TEST_F(PrintSystemTest, ThePrinterMakesTheCopies)
{
    struct Case {
        bool collate;
        std::vector<int> order;
    };
    // Two copies of two pages make four sheets either way. Collated, the whole set repeats: 1, 2,
    // 1, 2. Uncollated, each page repeats: 1, 1, 2, 2.
    for (const Case& c : {Case{true, {1, 2, 1, 2}}, Case{false, {1, 1, 2, 2}}}) {
        SCOPED_TRACE(c.collate);
        CPrinterSelection selection =
            CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvaneDraft"));
        selection.m_nCopies = 2;
        selection.m_bCollate = c.collate;
        CPrintSpool spool(selection);
        QPrinter printer;
        ASSERT_TRUE(spool.Configure(printer));
        ASSERT_TRUE(spool.Open(printer, "COPIES.FVN"));
        // Two pages are painted, not four; the rest must come from the copy count passed with the
        // job.
        PaintPages(printer, 2);
        ASSERT_TRUE(spool.Deliver());
        ASSERT_TRUE(CPrivateCupsServer::Get().WaitForJobs());
        const CPdfFile output(CPrivateCupsServer::Get().OutputOf("FolvaneDraft"));
        ASSERT_EQ(output.GetPageCount(), 4);
        for (int page = 1; page <= 4; ++page) {
            // Sheets count from 1 and the expected order from 0, hence the page - 1.
            const std::string expected = "Folvane page " + std::to_string(c.order[static_cast<std::size_t>(page - 1)]);
            EXPECT_NE(output.GetPageText(page).find(expected), std::string::npos) << "sheet " << page;
        }
    }
}

TEST_F(PrintSystemTest, ADiscardedJobSendsNothing)
{
    CPrintSpool spool(CPrinterSelection::ForDestination(CPrintSystem::GetDefaultDestination()));
    QPrinter printer;
    ASSERT_TRUE(spool.Configure(printer));
    ASSERT_TRUE(spool.Open(printer, "CANCEL.FVN"));
    const std::filesystem::path temp = spool.GetTempPath();
    PaintPages(printer, 3);
    spool.Discard();
    EXPECT_FALSE(std::filesystem::exists(temp));
    // A discarded job is over: a later Deliver must fail rather than send an empty or partial
    // file.
    EXPECT_FALSE(spool.Deliver());
    EXPECT_EQ(CPrivateCupsServer::Get().CountJobs(), 0);
    EXPECT_FALSE(std::filesystem::exists(CPrivateCupsServer::Get().OutputOf("FolvanePDF")));
}

TEST_F(PrintSystemTest, APdfFileAppearsWholeOrNotAtAll)
{
    const std::filesystem::path target = m_home.Path() / "ledger.pdf";
    const auto folderHolds = [&] {
        // The empty braces stand for the end iterator, so this counts the folder's direct entries.
        // Names starting with a dot count too, which is how a hidden partial file would show.
        return std::distance(std::filesystem::directory_iterator(m_home.Path()), {});
    };
    const auto before = folderHolds();
    {
        // This spool leaves its scope without Deliver or Discard, so its destructor has to clean
        // up. The target must not exist even though the page is fully painted.
        CPrintSpool spool(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
        QPrinter printer;
        ASSERT_TRUE(spool.Configure(printer));
        ASSERT_TRUE(spool.Open(printer, "LEDGER.FVN", target));
        PaintPages(printer, 1);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(folderHolds(), before) << "no partial file is left";

    CPrintSpool spool(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
    QPrinter printer;
    ASSERT_TRUE(spool.Configure(printer));
    ASSERT_TRUE(spool.Open(printer, "LEDGER.FVN", target));
    // A PDF file has no unprintable edges, so the page starts at (0, 0), where the printer's
    // starts at (75, 75).
    EXPECT_EQ(printer.pageRect(QPrinter::DevicePixel).topLeft().toPoint(), QPoint(0, 0));
    PaintPages(printer, 3);
    ASSERT_TRUE(spool.Deliver());
    EXPECT_EQ(CPdfFile(target).GetPageCount(), 3);
    // One entry more than before: the target itself, with no temporary file beside it.
    EXPECT_EQ(folderHolds(), before + 1);
    EXPECT_EQ(CPrivateCupsServer::Get().CountJobs(), 0);
}

// A program killed while it printed leaves its temporary file; the next job
// removes it, but never the file of a job that still runs.
TEST_F(PrintSystemTest, WhatAKilledJobLeftIsRemovedByTheNext)
{
    // Gives a process id that belonged to a real process and is no longer running. The child
    // leaves through _exit so that it runs none of the exit handlers inherited from the test
    // program, and the wait matters because an ended child keeps its id until its parent collects
    // it.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    // The test's own id stands for a job that still runs.
    const std::string alive = std::to_string(::getpid());
    const std::filesystem::path temp = m_home.Path() / "tmp";
    std::filesystem::create_directory(temp);
    ::setenv("TMPDIR", temp.c_str(), 1);
    struct Case {
        std::filesystem::path file;
        bool kept;
    };
    // A leftover goes only if its whole name matches and its process is gone. The third file has
    // four characters after the id instead of six, and the fourth another prefix, so both stay. In
    // the target's folder the name must also belong to the file being written: .ledger.pdf
    // leftovers concern a job for ledger.pdf, .other.pdf ones do not.
    const Case cases[] = {
        {temp / ("folvane-print-" + gone + "-a1B2c3.pdf"), false},
        {temp / ("folvane-print-" + alive + "-a1B2c3.pdf"), true},
        {temp / ("folvane-print-" + gone + "-a1B2.pdf"), true},
        {temp / ("other-print-" + gone + "-a1B2c3.pdf"), true},
        {m_home.Path() / (".ledger.pdf." + gone + "-x9Y8z7.part"), false},
        {m_home.Path() / (".ledger.pdf." + alive + "-x9Y8z7.part"), true},
        {m_home.Path() / (".other.pdf." + gone + "-x9Y8z7.part"), true},
    };
    for (const Case& c : cases)
        m_home.WriteFile(c.file.string(), "%PDF-1.4 cut");

    CPrintSpool toPrinter(CPrinterSelection::ForDestination(*CPrintSystem::FindDestination("FolvanePDF")));
    QPrinter printer;
    ASSERT_TRUE(toPrinter.Configure(printer));
    ASSERT_TRUE(toPrinter.Open(printer, "LEDGER.FVN"));
    // Confirms that the spool follows TMPDIR; otherwise the files planted there would prove
    // nothing.
    EXPECT_EQ(toPrinter.GetTempPath().parent_path(), temp);
    CPrintSpool toFile(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
    QPrinter filePrinter;
    ASSERT_TRUE(toFile.Configure(filePrinter));
    ASSERT_TRUE(toFile.Open(filePrinter, "LEDGER.FVN", m_home.Path() / "ledger.pdf"));
    // Checked after both jobs are open and before either ends, so the removal belongs to starting
    // a job, not to finishing one.
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(c.file), c.kept) << c.file;
    toPrinter.Discard();
    toFile.Discard();
    ::unsetenv("TMPDIR");
}

// A server that takes the connection and never answers (a socket nobody
// accepts on): the PDF file is offered, and a printer device is made.
TEST_F(PrintSystemTest, ASilentServerLeavesThePdfFile)
{
    // mkdtemp replaces the X characters in place, so the string holds the real folder name
    // afterwards. The path is kept short because a Unix socket address has a small fixed room for
    // it.
    std::string folder = "/tmp/fvsilent.XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string socketPath = folder + "/s";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed, so copying at most one byte less than its size keeps the path
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The backlog lets the system complete connections that nobody accepts, so several clients can
    // connect and then wait for an answer.
    ASSERT_EQ(::listen(listener, 64), 0);
    // CUPS_SERVER must be set at this point, since a std::string cannot be made from a null
    // pointer.
    const std::string previous = std::getenv("CUPS_SERVER");
    ::setenv("CUPS_SERVER", socketPath.c_str(), 1);
    // Makes CUPS drop the server name it holds and read CUPS_SERVER again; changing the variable
    // alone could leave it with the old one.
    cupsSetServer(nullptr);

    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(Names(), std::vector<std::string>{CPrintDestination::kPdfFile}) << call;
    EXPECT_NE(CPrintSystem::NewPrinter(), nullptr);

    ::setenv("CUPS_SERVER", previous.c_str(), 1);
    cupsSetServer(nullptr);
    ::close(listener);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Names().front(), "FolvanePDF") << "the answering server is asked again";
}

TEST_F(PrintSystemTest, AJobForAPrinterThatIsGoneDoesNotStart)
{
    // Chosen while the server still runs; after Stop the default destination would be the PDF
    // file.
    CPrinterSelection selection = CPrinterSelection::ForDestination(CPrintSystem::GetDefaultDestination());
    CPrivateCupsServer::Get().Stop();
    CPrintSpool spool(selection);
    QPrinter printer;
    EXPECT_FALSE(spool.Configure(printer));

    CPrintSpool noFile(CPrinterSelection::ForDestination(CPrintSystem::GetPdfDestination()));
    ASSERT_TRUE(noFile.Configure(printer));
    // For the PDF file, Configure succeeds without a target, so a bad one shows at Open: first a
    // folder that does not exist, then no path given.
    EXPECT_FALSE(noFile.Open(printer, "LEDGER.FVN", m_home.Path() / "missing-folder" / "x.pdf"));
    EXPECT_FALSE(noFile.Open(printer, "LEDGER.FVN"));
}

} // namespace
