/*
 * Builds and takes down the program under test, and gives tests short ways to start it, write
 * ledger files and reach its document and window. SetUp only constructs the application; a window
 * and document can be expected only after Start, so tests can prepare files or change the module
 * path in between.
 */
#include "tests/support/CAppFixture.h"

#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/docview/CSingleDocTemplate.h"
#include "platform/core/CArchive.h"
#include "platform/core/CClock.h"
#include "tests/support/CQtTestApp.h"

#include <cstdlib>
#include <fstream>

void CAppFixture::SetUp()
{
    CQtTestApp::Ensure();
    ::setenv("XDG_DATA_HOME", (m_home.Path() / "data").c_str(), 1);
    // No installed desktop entry of the machine's decides what a start writes.
    ::setenv("XDG_DATA_DIRS", (m_home.Path() / "system").c_str(), 1);
    ::setenv("LC_ALL", "C", 1);
    // A fixed time keeps results independent of the day of the run; TearDown hands the clock back
    // with nullopt.
    CClock::SetCurrentTimeForTesting(5000);
    m_pApp = std::make_unique<CLedgerApp>();
    m_pApp->SetModulePath(m_home.Path() / "bin" / "folvane");
}

void CAppFixture::TearDown()
{
    // The program goes first, while the environment and clock it ran with are still in place.
    m_pApp.reset();
    CClock::SetCurrentTimeForTesting(std::nullopt);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_DATA_DIRS");
    ::unsetenv("LC_ALL");
}

void CAppFixture::Start(const std::string& commandLine)
{
    m_pApp->m_lpCmdLine = commandLine;
    // A failed ASSERT leaves only this function, so the test that called it carries on.
    ASSERT_TRUE(m_pApp->InitInstance());
}

std::filesystem::path CAppFixture::WriteLedger(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    const auto path = m_home.Path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Stores a document of two default items through its own Serialize, so the file has the format the
// program reads.
std::filesystem::path CAppFixture::SampleLedger(const std::string& name) const
{
    CLedgerDoc doc;
    doc.AddItem(new CItem);
    doc.AddItem(new CItem);
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    return WriteLedger(name, bytes);
}

CLedgerDoc* CAppFixture::Doc() const
{
    auto* docTemplate = static_cast<CSingleDocTemplate*>(m_pApp->GetFirstDocTemplate());
    return docTemplate ? static_cast<CLedgerDoc*>(docTemplate->GetDocument()) : nullptr;
}

std::string CAppFixture::Caption() const
{
    return Frame() ? Frame()->GetWindowText() : std::string();
}

// False also when there is no main window, as after a failed opening.
bool CAppFixture::Run(unsigned command) const
{
    return Frame() && Frame()->RunCommand(command);
}

// Needs a started program, as the result of Doc is used unchecked.
void CAppFixture::AddEntry() const
{
    Doc()->AddItem(new CItem);
}
