/*
 * Starts the program with different command lines, module paths and files on disk, and checks what
 * the start and the exit leave behind: window, document, messages, file type registration and
 * profile. The fixture's temporary home stands in for the user's folders, so tests put files there
 * before Start and read the results from the same place afterwards. Tests of the profile and help
 * paths need no start, because those follow from the module path alone or together with the files
 * present.
 */
#include "tests/support/CAppFixture.h"

#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/desktop/CRegistry.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CProfile.h"

#include <fstream>
#include <iterator>

namespace {

using StartUpTest = CAppFixture;

TEST_F(StartUpTest, EmptyCommandLineGivesANewUntitledLedger)
{
    Start();
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Caption(), "Folvane - Untitled");
    EXPECT_EQ(Doc()->GetItemCount(), 0);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(m_pApp->GetRecentFileList().GetEntries().empty());
    EXPECT_TRUE(m_host.GetAsked().empty());
}

// The path has spaces and is passed without quotes, so splitting it at spaces would look for a
// file named "my". The caption shows the name in capitals, while the recent file list keeps the
// path as given.
TEST_F(StartUpTest, TheWholeCommandLineIsTheLedgerToOpen)
{
    const auto path = SampleLedger("my ledger 2024.fvn");
    Start(path.string());
    EXPECT_EQ(Caption(), "Folvane - MY LEDGER 2024.FVN");
    EXPECT_EQ(Doc()->GetItemCount(), 2);
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries(), std::vector<std::filesystem::path>{path});
}

// Start itself requires InitInstance to succeed even here, so the missing main window is what
// marks the failed opening.
TEST_F(StartUpTest, ALedgerThatCannotBeOpenedEndsTheProgramAfterSayingWhy)
{
    const auto missing = m_home.Path() / "gone.fvn";
    Start(missing.string());
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(m_host.GetMessages(),
              std::vector<std::string>{missing.string()
                                       + "\nCannot find this file.\nPlease verify that the correct path and file "
                                         "name are given."});
    EXPECT_EQ(m_host.GetAsked().front().m_box.m_strCaption, "Folvane");
    EXPECT_EQ(m_host.GetAsked().front().m_box.m_nType, MB_OK | MB_ICONEXCLAMATION);
}

// Follows the registration as a lookup would: .fvn leads to folvanefile, whose open command is the
// module path followed by " %1". The desktop entry and the MIME package lie under data, where the
// fixture points XDG_DATA_HOME.
TEST_F(StartUpTest, EveryStartRegistersTheFileTypeForThisProgram)
{
    Start();
    const std::string command = (m_home.Path() / "bin" / "folvane").string() + " %1";
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command"), command);
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile"), "Folvane File");
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn"), "folvanefile");
    EXPECT_TRUE(std::filesystem::exists(m_home.Path() / "data" / "applications" / "folvanefile.desktop"));
    std::ifstream in(m_home.Path() / "data" / "mime" / "packages" / "folvanefile.xml");
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string mime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(mime.find("<glob pattern=\"*.fvn\"/>"), std::string::npos) << mime;
    // A ledger is known by its signature also without its extension.
    EXPECT_NE(mime.find("<match type=\"string\" offset=\"0\" value=\"FOLV\"/>"), std::string::npos) << mime;
}

// Once the package is installed, its entry opens ledgers: a start of any
// copy takes away the entry an earlier one left, here of a build tree since
// deleted, which would otherwise keep the files from the installed program.
TEST_F(StartUpTest, AStartLeavesLedgersToTheInstalledEntry)
{
    const auto installedProgram = m_home.Path() / "usr" / "bin" / "folvane";
    for (const char* folder : {"usr/bin", "system/applications", "data/applications"})
        std::filesystem::create_directories(m_home.Path() / folder);
    m_home.WriteFile("usr/bin/folvane", "#!/bin/sh\n");
    // WriteFile is followed by setting the owner's execute bit, so the file can pass for an
    // installed program.
    std::filesystem::permissions(installedProgram, std::filesystem::perms::owner_all);
    // The system folder is what XDG_DATA_DIRS names in the fixture, so this entry counts as
    // installed for the whole machine. It claims the same MIME type as the user's entry below.
    m_home.WriteFile("system/applications/folvane.desktop",
                     "[Desktop Entry]\nType=Application\nName=Folvane\nExec=\"" + installedProgram.string()
                         + "\" %f\nMimeType=application/x-folvanefile;\n");
    const auto entry = m_home.Path() / "data" / "applications" / "folvanefile.desktop";
    m_home.WriteFile("data/applications/folvanefile.desktop",
                     "[Desktop Entry]\nType=Application\nName=Folvane\nExec=\"/gone/build/folvane\" %f\n"
                     "MimeType=application/x-folvanefile;\nNoDisplay=true\n");
    Start();
    EXPECT_FALSE(std::filesystem::exists(entry));
    // Only the desktop entry goes; the registry still ties the extension to the file type.
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, ".fvn"), "folvanefile");
}

TEST_F(StartUpTest, ALongProgramPathIsRegisteredWhole)
{
    // The folder name alone has 300 characters, more than the 260 of a Windows MAX_PATH buffer, so
    // a cut at that length would show. Nothing is created on disk under this name.
    const auto program = m_home.Path() / std::string(300, 'p') / "folvane";
    m_pApp->SetModulePath(program);
    Start();
    EXPECT_EQ(CRegistry::RegQueryValue(CRegistry::HKEY_CLASSES_ROOT, "folvanefile\\shell\\open\\command"),
              program.string() + " %1");
}

TEST_F(StartUpTest, ExitWritesTheRecentFilesAndKeepsPreviewPagesOnlyWhenSet)
{
    m_home.WriteFile("folvane.ini", "[Settings]\nPreviewPages=0\n");
    const auto first = SampleLedger("first.fvn");
    const auto second = SampleLedger("second.fvn");
    Start(first.string());
    // Sets the answer before the command runs, since the file dialog is asked for inside Run.
    m_host.ChooseFile(second);
    ASSERT_TRUE(Run(ID_FILE_OPEN));
    m_pApp->ExitInstance();
    const auto profile = m_home.Path() / "folvane.ini";
    // The newest file comes first: first.fvn was opened at the start as File1 and moved to File2
    // when second.fvn was opened. The empty File3 shows that there is no further entry.
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File1", profile), second.string());
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File2", profile), first.string());
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File3", profile), "");
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Settings", "PreviewPages", profile), "0");

    m_home.WriteFile("folvane.ini", "[Settings]\nPreviewPages=3\n");
    CLedgerApp again;
    // The profile path is built from the module path, so this has to come before the settings are
    // loaded.
    again.SetModulePath(m_pApp->GetModulePath());
    again.LoadStdProfileSettings();
    // Emptying the file after loading means that the 3 read back at the end can only have been
    // written by ExitInstance from memory; without it, the default of 0 would be returned.
    m_home.WriteFile("folvane.ini", "");
    again.ExitInstance();
    EXPECT_EQ(CProfile::GetPrivateProfileInt("Settings", "PreviewPages", 0, profile), 3);
}

// Only the file name of the program reaches the profile, which stays in the configuration folder,
// while the help file keeps the program's folder as well.
TEST_F(StartUpTest, TheProgramProfileIsNamedAfterTheExecutable)
{
    m_pApp->SetModulePath("/opt/tools/myledger");
    EXPECT_EQ(m_pApp->GetProfilePath(), m_home.Path() / "myledger.ini");
    EXPECT_EQ(m_pApp->GetHelpPath(), std::filesystem::path("/opt/tools/myledger.html"));
}

// Walks through the order of choice: with neither file there, the path beside the program is the
// answer; with only the one under share, that one; with both, the one beside the program again.
TEST_F(StartUpTest, AnInstalledProgramReadsTheHelpFileOfItsPrefix)
{
    m_pApp->SetModulePath(m_home.Path() / "usr" / "bin" / "folvane");
    const auto beside = m_home.Path() / "usr" / "bin" / "folvane.html";
    const auto installed = m_home.Path() / "usr" / "share" / "folvane" / "folvane.html";
    EXPECT_EQ(m_pApp->GetHelpPath(), beside);
    std::filesystem::create_directories(installed.parent_path());
    std::filesystem::create_directories(beside.parent_path());
    m_home.WriteFile("usr/share/folvane/folvane.html", "<html></html>");
    EXPECT_EQ(m_pApp->GetHelpPath(), installed);
    m_home.WriteFile("usr/bin/folvane.html", "<html></html>");
    EXPECT_EQ(m_pApp->GetHelpPath(), beside);
}

} // namespace
