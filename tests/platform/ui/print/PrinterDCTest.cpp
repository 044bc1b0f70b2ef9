/*
 * Drives a printer device context through whole jobs: StartDoc, pages between StartPage and
 * EndPage, then EndDoc. MakePrinter builds the context for a named destination, and PrintPages
 * runs a job and returns the answer of EndDoc. An abort procedure can stop a job, and for a PDF
 * file a callback supplies the target when the job starts. The counters behind the abort procedure
 * are static and are reset before each test, while the output is checked on the private CUPS
 * server or in the home folder.
 */
#include "platform/ui/gfx/CFont.h"
#include "platform/ui/print/CPrintSystem.h"
#include "platform/ui/print/CPrinterDC.h"
#include "tests/support/CPdfFile.h"
#include "tests/support/CPrivateCupsServer.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class PrinterDCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQtTestApp::Ensure();
        CPrivateCupsServer::Get().Start();
        s_nAbortCalls = 0;
        s_nStopAfter = -1;
    }

    void TearDown() override { CPrivateCupsServer::Get().Stop(); }

    static std::unique_ptr<CPrinterDC> MakePrinter(const std::string& name, int dpi = 300)
    {
        // The name must belong to a destination on offer, as the result of the search is used
        // without a check.
        CPrinterSelection selection = CPrinterSelection::ForDestination(*CPrintSystem::FindDestination(name));
        selection.m_nResolution = dpi;
        return CPrinterDC::Create(selection);
    }

    // Draws a job of numbered pages; returns what EndDoc answered.
    static int PrintPages(CPrinterDC& dc, int pages)
    {
        CFont font;
        // Ten points at 300 dots per inch are 10 * 300 / 72, about 42 dots. The negative height
        // asks for the size of the characters, not of the line.
        font.CreateFont(-42, 0, 0, 0, 0, false, false, false, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                        CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Courier");
        CFont* previous = dc.SelectObject(&font);
        EXPECT_GT(dc.StartDoc("LEDGER.FVN"), 0);
        // The page calls' answers are ignored, so after a cancel the loop still runs to its end
        // and EndDoc reports the outcome.
        for (int page = 1; page <= pages; ++page) {
            dc.StartPage();
            dc.DrawText("Ledger page " + std::to_string(page), {150, 150, 2250, 200}, 0x825);
            dc.EndPage();
        }
        const int result = dc.EndDoc();
        // The font is local and the context lives on, so the earlier one is put back before this
        // one is destroyed.
        dc.SelectObject(previous);
        return result;
    }

    // With a negative limit it agrees without counting. Otherwise it agrees s_nStopAfter times and
    // refuses the next call: with a limit of 2, calls 1 and 2 pass and call 3 stops the job.
    static bool CountingAbortProc(CDC*, int)
    {
        return s_nStopAfter < 0 || ++s_nAbortCalls <= s_nStopAfter;
    }

    static inline int s_nAbortCalls = 0;
    static inline int s_nStopAfter = -1;
    CTempHome m_home;
};

TEST_F(PrinterDCTest, MeasuresThePrintableAreaOfThePrinter)
{
    // US Letter at 300 dots per inch with a quarter inch the printer cannot reach.
    const auto dc = MakePrinter("FolvanePDF");
    ASSERT_TRUE(dc);
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 300);
    // The printable width is 2550 - 2 * 75 = 2400 and the height 3300 - 2 * 75 = 3150. Coordinates
    // start at the printable corner, so the clip box begins at 0 and the edge shows only in the
    // printing offset.
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 2400);
    EXPECT_EQ(dc->GetDeviceCaps(VERTRES), 3150);
    EXPECT_EQ(dc->GetPrintingOffset(), (CPoint{75, 75}));
    EXPECT_EQ(dc->GetClipBox(), (CRect{0, 0, 2400, 3150}));

    CFont font;
    font.CreateFont(-42, 0, 0, 0, 0, false, false, false, ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH, "Courier");
    dc->SelectObject(&font);
    // Ten points of a fixed-pitch face: every character as wide as another.
    EXPECT_EQ(dc->GetTextExtent("WWWWW").cx, dc->GetTextExtent("iiiii").cx);
    // The line height includes room above the characters, so it may exceed the 42 asked for, but
    // only moderately.
    EXPECT_GE(dc->GetTextMetrics().tmHeight, 42);
    EXPECT_LT(dc->GetTextMetrics().tmHeight, 60);
    // The font is declared after the context and is destroyed before it, so it must not stay
    // selected.
    dc->SelectObject(nullptr);

    const auto pdf = MakePrinter(CPrintDestination::kPdfFile, 600);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(pdf->GetPrintingOffset(), (CPoint{0, 0}));
}

TEST_F(PrinterDCTest, ACompletedJobReachesThePrinter)
{
    const auto dc = MakePrinter("FolvanePDF");
    dc->SetAbortProc(&CountingAbortProc);
    EXPECT_GT(PrintPages(*dc, 3), 0);
    ASSERT_TRUE(CPrivateCupsServer::Get().WaitForJobs());
    const CPdfFile output(CPrivateCupsServer::Get().OutputOf("FolvanePDF"));
    EXPECT_EQ(output.GetPageCount(), 3);
    EXPECT_NE(output.GetPageText(3).find("Ledger page 3"), std::string::npos);
}

TEST_F(PrinterDCTest, ACancelledJobSendsNothing)
{
    const auto dc = MakePrinter("FolvanePDF");
    dc->SetAbortProc(&CountingAbortProc);
    // Go on through the first page's start and end, then stop.
    s_nStopAfter = 2;
    EXPECT_EQ(PrintPages(*dc, 3), SP_APPABORT);
    EXPECT_TRUE(dc->IsCancelled());
    // Two agreements and one refusal make three; the remaining pages must not ask again.
    EXPECT_EQ(s_nAbortCalls, 3) << "asked no more once it said stop";
    // The cancel outlasts EndDoc, so a further page is refused with the same code.
    EXPECT_EQ(dc->StartPage(), SP_APPABORT);
    EXPECT_EQ(CPrivateCupsServer::Get().CountJobs(), 0);
    EXPECT_FALSE(std::filesystem::exists(CPrivateCupsServer::Get().OutputOf("FolvanePDF")));
}

TEST_F(PrinterDCTest, ThePdfFileIsNamedWhenTheJobStarts)
{
    const std::filesystem::path target = m_home.Path() / "ledger.pdf";
    const auto dc = MakePrinter(CPrintDestination::kPdfFile);
    std::string asked;
    // The callback gets the document name and returns the target path; an empty optional means the
    // user declined.
    dc->SetPdfFileQuestion([&](const std::string& docName) {
        asked = docName;
        return std::optional(target);
    });
    EXPECT_GT(PrintPages(*dc, 2), 0);
    EXPECT_EQ(asked, "LEDGER.FVN");
    EXPECT_EQ(CPdfFile(target).GetPageCount(), 2);

    const auto declined = MakePrinter(CPrintDestination::kPdfFile);
    declined->SetPdfFileQuestion([](const std::string&) { return std::optional<std::filesystem::path>(); });
    EXPECT_EQ(declined->StartDoc("OTHER.FVN"), SP_USERABORT);
    // Declining starts no job, so a page is then an error and not a cancel.
    EXPECT_EQ(declined->StartPage(), SP_ERROR);

    const auto cancelled = MakePrinter(CPrintDestination::kPdfFile);
    const std::filesystem::path second = m_home.Path() / "cancelled.pdf";
    cancelled->SetPdfFileQuestion([&](const std::string&) { return std::optional(second); });
    cancelled->SetAbortProc(&CountingAbortProc);
    // The earlier jobs in this test set no abort procedure, so the count is still 0 and the second
    // question is the one refused.
    s_nStopAfter = 1;
    EXPECT_EQ(PrintPages(*cancelled, 2), SP_APPABORT);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 1) << "only ledger.pdf";
}

// A pipe chosen as the PDF file is not replaced by a regular file.
TEST_F(PrinterDCTest, ThePdfFileIsNoPipe)
{
    const std::filesystem::path pipe = m_home.Path() / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto dc = MakePrinter(CPrintDestination::kPdfFile);
    dc->SetPdfFileQuestion([&](const std::string&) { return std::optional(pipe); });
    // StartDoc itself has to refuse the target, before a page is drawn, and must leave the pipe
    // and its folder as they were.
    EXPECT_EQ(dc->StartDoc("LEDGER.FVN"), SP_ERROR);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path()), {}), 1) << "only the pipe";
}

TEST_F(PrinterDCTest, NoContextForAPrinterThatIsGone)
{
    // The selection has to exist before the server stops, so that it still names a real queue.
    CPrinterSelection selection = CPrinterSelection::ForDestination(CPrintSystem::GetDefaultDestination());
    CPrivateCupsServer::Get().Stop();
    EXPECT_FALSE(CPrinterDC::Create(selection));
}

} // namespace
