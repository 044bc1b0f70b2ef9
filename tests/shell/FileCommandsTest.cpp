/*
 * Runs the File menu's commands in a whole application and checks the questions asked, the
 * messages shown, the document left in the window and the bytes left on disk. A test queues its
 * answers in m_host first and then runs a command, which takes them in the order in which it asks;
 * the host keeps a record of the questions for the checks that follow. Other programs are played
 * by a second CLedgerDoc, a forked child or the command line tool, working on the same file as the
 * window.
 */
#include "tests/support/CAppFixture.h"

#include "platform/ui/docview/CDocumentCommands.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CRecoveryCopy.h"
#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"

#include <QTest>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

class FileCommandsTest : public CAppFixture {
protected:
    // A failed open and a Save As into a folder that does not exist both have to end in this text,
    // with the full path on a line of its own.
    std::string NotFound(const std::filesystem::path& path) const
    {
        return path.string() + "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    }

    std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) const
    {
        // Stream buffer iterators take the bytes raw, where istream_iterator would skip those that
        // look like white space. A file that cannot be opened gives an empty vector and no error.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FileCommandsTest, OpenAsksForAFileOfTheLedgerType)
{
    Start();
    const auto path = SampleLedger("house.fvn");
    m_host.ChooseFile(path);
    EXPECT_TRUE(Run(ID_FILE_OPEN));
    EXPECT_EQ(Caption(), "Folvane - HOUSE.FVN");
    // An ASSERT, as the next line reads the first question and must not index an empty list.
    ASSERT_EQ(m_host.GetAsked().size(), 1u);
    const CFileDialogRequest& request = m_host.GetAsked()[0].m_file;
    EXPECT_TRUE(request.m_bOpen);
    EXPECT_EQ(request.m_strTitle, "File Open");
    ASSERT_EQ(request.m_filters.size(), 2u);
    EXPECT_EQ(request.m_filters[0].m_strName, "Folvane Files (*.fvn)");
    EXPECT_EQ(request.m_filters[0].m_strPattern, "*.fvn");
    EXPECT_EQ(request.m_filters[1].m_strName, "All Files (*.*)");
    EXPECT_EQ(request.m_filters[1].m_strPattern, "*.*");
    EXPECT_EQ(request.m_dwFlags, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
}

TEST_F(FileCommandsTest, FailuresWhileReadingLeaveAnEmptyUntitledLedger)
{
    const auto good = SampleLedger("good.fvn");
    // Each case breaks off at another point of the reading: a wrong fourth letter in the tag, a
    // file that ends inside the tag, and a header that announces 3 entries (low byte first) with
    // only two bytes after it.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"wrong.fvn", {'F', 'O', 'L', 'X', 0, 0}},
        {"short.fvn", {'F', 'O'}},
        {"cut.fvn", {'F', 'O', 'L', 'V', 3, 0, 1, 'A'}},
    };
    Start(good.string());
    for (const Case& c : cases) {
        m_host.ChooseFile(WriteLedger(c.name, c.bytes));
        Run(ID_FILE_OPEN);
        EXPECT_EQ(m_host.GetMessages().back(), "Unexpected file format.") << c.name;
        EXPECT_EQ(Caption(), "Folvane - Untitled") << c.name;
        EXPECT_EQ(Doc()->GetItemCount(), 0);
        EXPECT_TRUE(Doc()->GetPathName().empty());
        // The good ledger is opened again so that the next bad file finds entries, a caption and a
        // path to clear away. Without this the later cases would start from an empty untitled
        // ledger and pass whatever the open did.
        m_host.ChooseFile(good);
        Run(ID_FILE_OPEN);
    }
    // The good ledger was opened at the start and again after every case, yet it is listed once,
    // and the bad files did not get in at all.
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries(), std::vector<std::filesystem::path>{good});
}

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedLeavesTheLedgerAsItWas)
{
    const auto good = SampleLedger("good.fvn");
    Start(good.string());
    AddEntry();
    const auto missing = m_home.Path() / "missing.fvn";
    m_host.ChooseFile(missing);
    // The No gives up the unsaved entry, but the ledger may only go once the other file has
    // opened. So the sample's two entries and the added one are still there, which makes 3.
    m_host.AnswerMessageBox(IDNO);
    Run(ID_FILE_OPEN);
    EXPECT_EQ(m_host.GetMessages().back(), NotFound(missing));
    EXPECT_EQ(Caption(), "Folvane - GOOD.FVN");
    EXPECT_EQ(Doc()->GetItemCount(), 3);
}

TEST_F(FileCommandsTest, SaveChangesQuestionOnNewOpenAndExit)
{
    const auto path = SampleLedger("budget.fvn");
    Start(path.string());
    AddEntry();
    const std::string question = "Save Changes to " + path.string() + "?";

    // Cancel: nothing happens.
    m_host.AnswerMessageBox(IDCANCEL);
    Run(ID_FILE_NEW);
    EXPECT_EQ(Doc()->GetItemCount(), 3);
    EXPECT_EQ(m_host.GetAsked().back().m_box.m_strText, question);
    EXPECT_EQ(m_host.GetAsked().back().m_box.m_nType, MB_YESNOCANCEL | MB_ICONQUESTION);

    // No: the changes go.
    m_host.AnswerMessageBox(IDNO);
    Run(ID_FILE_NEW);
    EXPECT_EQ(Caption(), "Folvane - Untitled");
    EXPECT_EQ(Doc()->GetItemCount(), 0);
    // A ledger file is a 6-byte header followed by its entries. The sample holds two of the same
    // length, so this is the length of one, and the size check at the end relies on the added
    // entry being just as long.
    const std::size_t record = (Bytes(path).size() - 6) / 2;

    // Yes on Exit: an untitled ledger is saved under a name first.
    AddEntry();
    // No file has this name yet, so Save As does not ask about replacing one. The Yes and the path
    // are all the answers Exit needs.
    const auto saved = m_home.Path() / "saved.fvn";
    m_host.AnswerMessageBox(IDYES);
    m_host.ChooseFile(saved);
    Run(ID_APP_EXIT);
    EXPECT_EQ(m_host.GetMessages().back(), "Save Changes to Untitled?");
    // The window is gone from here on, so only the host's record and the disk are left to check.
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Bytes(saved).size(), 6 + record);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(FileCommandsTest, CancelledSaveAsKeepsTheProgramRunning)
{
    Start();
    AddEntry();
    // Yes starts a save, the untitled ledger needs a name for it, and the cancelled dialog gives
    // none. Exit has to stop at that point, or the new entry would be lost.
    m_host.AnswerMessageBox(IDYES);
    m_host.CancelFileDialog();
    Run(ID_APP_EXIT);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(FileCommandsTest, SaveAsProposesANameAndTakesTheNewOne)
{
    Start();
    // An untitled ledger has no file to be written to, so plain Save goes through the Save As
    // dialog, even when nothing has been entered.
    m_host.ChooseFile(m_home.Path() / "Cash Book.fvn");
    EXPECT_TRUE(Run(ID_FILE_SAVE));
    // The reference points into the host's list of questions, so it is read before the next
    // command can add to that list.
    const CFileDialogRequest& request = m_host.GetAsked()[0].m_file;
    EXPECT_FALSE(request.m_bOpen);
    EXPECT_EQ(request.m_strTitle, "File Save As");
    EXPECT_EQ(request.m_proposed, std::filesystem::path("Untitled.fvn"));
    EXPECT_EQ(request.m_dwFlags, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(Caption(), "Folvane - CASH BOOK.FVN");
    // An empty ledger is still a complete file: the four letters of the tag and a two-byte count
    // of zero.
    EXPECT_EQ(Bytes(m_home.Path() / "Cash Book.fvn"), (std::vector<std::uint8_t>{'F', 'O', 'L', 'V', 0, 0}));
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries().front(), m_home.Path() / "Cash Book.fvn");

    // A ledger with a path is proposed under it, and Save writes there at once.
    m_host.ChooseFile(m_home.Path() / "copy.fvn");
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_host.GetAsked()[1].m_file.m_proposed, m_home.Path() / "Cash Book.fvn");
    AddEntry();
    EXPECT_TRUE(Run(ID_FILE_SAVE));
    // Save As has moved the document to copy.fvn, so this Save has a path and asks nothing. The
    // count stays at the two dialogs from before.
    EXPECT_EQ(m_host.GetAsked().size(), 2u);
    EXPECT_GT(Bytes(m_home.Path() / "copy.fvn").size(), 6u);
    EXPECT_FALSE(Doc()->IsModified());

    // A typed name without an extension gets the ledgers' own; one with a
    // dot keeps what it has.
    for (const char* typed : {"march", "notes.txt"}) {
        m_host.ChooseFile(m_home.Path() / typed);
        Run(ID_FILE_SAVE_AS);
    }
    EXPECT_TRUE(std::filesystem::exists(m_home.Path() / "march.fvn"));
    EXPECT_FALSE(std::filesystem::exists(m_home.Path() / "march"));
    EXPECT_TRUE(std::filesystem::exists(m_home.Path() / "notes.txt"));
    // The newest file stands first. notes.txt was saved last and is at 0, so march.fvn is at 1,
    // listed with the extension it was given.
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries()[1], m_home.Path() / "march.fvn");
}

TEST_F(FileCommandsTest, TitlesAreCutBeforeTheyAreProposed)
{
    Start();
    auto* commands = Frame()->GetDocumentCommands();
    // The title is cut at a space, a '#' or a '%' and to 8 characters at most, then .fvn is added.
    // "LONGTITLEHERE" has 13 letters and gives "LONGTITL.fvn"; "P%Q;R" already ends at the '%' and
    // gives "P.fvn".
    struct Case {
        const char* title;
        const char* proposed;
    } cases[] = {{"Untitled", "Untitled.fvn"}, {"LONGTITLEHERE", "LONGTITL.fvn"}, {"AB CD", "AB.fvn"},
                 {"X#Y", "X.fvn"}, {"P%Q;R", "P.fvn"}};
    for (const Case& c : cases) {
        Doc()->SetTitle(c.title);
        EXPECT_EQ(commands->ProposedName(), std::filesystem::path(c.proposed)) << c.title;
    }
}

TEST_F(FileCommandsTest, EveryFailedSaveSaysWhyAndKeepsTheOldFile)
{
    const auto path = SampleLedger("keep.fvn");
    const auto before = Bytes(path);
    Start(path.string());
    // The cases differ only in the error number, so the number alone has to pick the message. 42
    // has no text of its own and gets the general one.
    struct Case {
        int error;
        std::string message;
    } cases[] = {
        {13, "Unable to write to " + path.string() + ", it is read-only or opened by someone else."},
        {28, path.string() + "\nDestination disk drive is full."},
        {5, "An unexpected error occured while writing " + path.string() + "."},
        {42, "Failed to save document."},
    };
    for (const Case& c : cases) {
        AddEntry();
        m_host.AnswerMessageBox(IDOK);
        // The plan belongs to CFileAccess as a whole and not to one document. It is set just
        // before the Save and lifted right after it, so that it cannot reach the writes of later
        // cases or other tests.
        CFileAccess::SetFaultPlan(CFileFaultPlan{std::size_t{3}, false, false, c.error});
        Run(ID_FILE_SAVE);
        CFileAccess::SetFaultPlan(std::nullopt);
        EXPECT_EQ(m_host.GetMessages().back(), c.message);
        EXPECT_TRUE(Doc()->IsModified());
        // The old bytes must survive whole, so a save may not cut the file short before the new
        // contents are complete.
        EXPECT_EQ(Bytes(path), before);
    }
    const auto nowhere = m_home.Path() / "no such folder" / "x.fvn";
    m_host.ChooseFile(nowhere);
    m_host.AnswerMessageBox(IDOK);
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_host.GetMessages().back(), NotFound(nowhere));
    // 300 letters and ".fvn" make 304 characters, more than the 255 bytes that common file systems
    // allow for one name.
    const auto tooLong = m_home.Path() / (std::string(300, 'n') + ".fvn");
    m_host.ChooseFile(tooLong);
    m_host.AnswerMessageBox(IDOK);
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_host.GetMessages().back(), "Invalid filename.");
    // A Save As that fails must not rename the document: after both attempts it still belongs to
    // keep.fvn.
    EXPECT_EQ(Caption(), "Folvane - KEEP.FVN");
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

TEST_F(FileCommandsTest, RecentFilesOpenFromTheMenuAndStayWhenTheyFail)
{
    const auto a = SampleLedger("a.fvn");
    const auto b = SampleLedger("b.fvn");
    Start(a.string());
    m_host.ChooseFile(b);
    Run(ID_FILE_OPEN);
    // Items count from ID_FILE_MRU_FILE1 with the newest file at +0. After a and then b the list
    // is {b, a}, so +1 is a, and opening it moves it to the front. With two files in the list +2
    // stands for nothing, and Run() returns false.
    EXPECT_TRUE(Run(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(Caption(), "Folvane - A.FVN");
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries(), (std::vector<std::filesystem::path>{a, b}));
    EXPECT_FALSE(Run(ID_FILE_MRU_FILE1 + 2));

    std::filesystem::remove(b);
    Run(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(m_host.GetMessages().back(), NotFound(b));
    EXPECT_EQ(m_pApp->GetRecentFileList().GetEntries(), (std::vector<std::filesystem::path>{a, b}));
}

// Another program changes the open ledger's file before Save: the user is
// asked before it is replaced. No leaves the file as the other program left
// it and the ledger modified; Yes replaces it. A file merely touched, or
// written back as it was, asks nothing.
TEST_F(FileCommandsTest, SaveAsksBeforeReplacingAFileAnotherProgramChanged)
{
    const auto path = SampleLedger("shared.fvn");
    // An empty ledger, which can never equal what the window saves, since an entry is added there
    // before every save.
    const std::vector<std::uint8_t> theirs = {'F', 'O', 'L', 'V', 0, 0};
    struct Case {
        const char* what;
        std::function<void()> change;
        bool asked;
    } cases[] = {
        {"saved by another copy", [&] { CFileAccess::WriteAtomically(path, theirs); }, true},
        {"rewritten in place",
         [&] {
             // File times can be too coarse to tell apart two writes in quick succession, so the
             // pause puts this one clearly after the window's save.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             // The length is given because the text contains zero bytes. The temporary stream
             // closes at the end of the statement, so the bytes are written out when the lambda
             // returns.
             std::ofstream(path, std::ios::binary | std::ios::trunc).write("FOLV\0\0", 6);
         },
         true},
        {"touched",
         [&] { std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5)); },
         false},
        {"written back as it was",
         [&] {
             const auto same = Bytes(path);
             CFileAccess::WriteAtomically(path, same);
         },
         false},
    };
    Start(path.string());
    const std::string question = CFileMessages::ForChangedOnDisk(path);
    // The wording is spelled out once here. The checks below compare with the text CFileMessages
    // builds and would not notice if it changed.
    EXPECT_EQ(question, path.string() + " has been changed by another program since it was opened or saved here.\n"
                                        "Do you want to replace it?");
    for (const Case& c : cases) {
        // Each round starts from a file the window has just saved, so nothing is left over from
        // the case before. The questions are counted from after that save.
        AddEntry();
        ASSERT_TRUE(Run(ID_FILE_SAVE));
        const std::size_t before = m_host.GetAsked().size();
        c.change();
        const auto changed = Bytes(path);
        AddEntry();
        if (c.asked) {
            m_host.AnswerMessageBox(IDNO);
            Run(ID_FILE_SAVE);
            ASSERT_EQ(m_host.GetAsked().size(), before + 1) << c.what;
            EXPECT_EQ(m_host.GetAsked().back().m_box.m_strText, question) << c.what;
            EXPECT_EQ(m_host.GetAsked().back().m_box.m_strCaption, "Folvane") << c.what;
            EXPECT_EQ(m_host.GetAsked().back().m_box.m_nType, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
            EXPECT_EQ(Bytes(path), changed) << c.what;
            EXPECT_TRUE(Doc()->IsModified()) << c.what;
            // This Yes is for the Save below, which both kinds of case share. A case that is asked
            // about thus adds two questions, one for the No and one for the Yes, and the others
            // add none.
            m_host.AnswerMessageBox(IDYES);
        }
        Run(ID_FILE_SAVE);
        EXPECT_EQ(m_host.GetAsked().size(), before + (c.asked ? 2 : 0)) << c.what;
        EXPECT_FALSE(Doc()->IsModified()) << c.what;
        EXPECT_NE(Bytes(path), theirs) << c.what;
        // Saved now: the next save asks nothing.
        AddEntry();
        Run(ID_FILE_SAVE);
        EXPECT_EQ(m_host.GetAsked().size(), before + (c.asked ? 2 : 0)) << c.what;
    }
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// Another copy holds the ledger with unsaved changes: opening it says so,
// and opens it all the same. Saved there, it opens without a word.
TEST_F(FileCommandsTest, OpeningALedgerChangedInAnotherCopySaysSo)
{
    const auto path = SampleLedger("family.fvn");
    // A second document in this process plays the other copy of the program. It needs its unsaved
    // entry before Start() opens the file, and the answer has to be queued by then too, as the
    // message comes up during Start().
    CLedgerDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path).ok);
    other.AddItem(new CItem);
    m_host.AnswerMessageBox(IDOK);
    Start(path.string());
    EXPECT_EQ(m_host.GetMessages(), std::vector<std::string>{path.string()
                                                             + " is open in another copy of Folvane, with changes that "
                                                               "are not saved yet."});
    EXPECT_EQ(m_host.GetAsked().back().m_box.m_nType, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Caption(), "Folvane - FAMILY.FVN");

    ASSERT_TRUE(other.OnSaveDocument(path).ok);
    m_host.ChooseFile(path);
    Run(ID_FILE_OPEN);
    // One message box during the start and one file dialog now make 2: once the other copy has
    // saved, the open brings no message.
    EXPECT_EQ(m_host.GetAsked().size(), 2u);
    EXPECT_EQ(Doc()->GetItemCount(), other.GetItemCount());
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// A pipe is neither waited on when opened nor replaced by a save.
TEST_F(FileCommandsTest, APipeIsRefusedAtOnceForOpenAndSaveAs)
{
    const auto good = SampleLedger("good.fvn");
    const auto pipe = m_home.Path() / "pipe.fvn";
    // Opening a pipe for reading normally waits for a writer, and none comes here, so an ordinary
    // open would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Start(good.string());
    m_host.ChooseFile(pipe);
    m_host.AnswerMessageBox(IDOK);
    Run(ID_FILE_OPEN);
    EXPECT_EQ(m_host.GetMessages().back(), "Unable to read from " + pipe.string() + ", it is not a regular file.");
    EXPECT_EQ(Caption(), "Folvane - GOOD.FVN");

    m_host.ChooseFile(pipe);
    m_host.AnswerMessageBox(IDYES); // it exists: replace it?
    m_host.AnswerMessageBox(IDOK);
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_host.GetMessages().back(), "Unable to write to " + pipe.string() + ", it is not a regular file.");
    // A save that moves a finished file over the old name would turn the pipe into a regular file,
    // so its kind is checked as well as the message.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(Caption(), "Folvane - GOOD.FVN");
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

} // namespace

// An import at work when the window saves, as a real process: the Save waits
// for it, then asks before it replaces what the import left, and No keeps
// both the import's entries on disk and the window's changes.
TEST_F(FileCommandsTest, SaveDuringAnImportWaitsForItAndAsksBeforeReplacingIt)
{
    const auto path = SampleLedger("house.fvn");
    const auto csv = m_home.Path() / "in.csv";
    std::ofstream(csv) << "Code,Date,Memo,Debit,Credit\nIMP,1994-03-01,,1.00,\n";
    Start(path.string());
    const std::string import = "FOLVANE_TEST_IMPORT_PAUSE_MS=800 " + std::string(FOLVANE_CLI) + " import '"
                               + path.string() + "' --csv '" + csv.string() + "' >/dev/null 2>&1";
    FILE* running = ::popen(import.c_str(), "r");
    // After 300 ms the import should be inside its pause of 800 ms, so the Save meets it at work.
    // The entry is added only after this wait, because an import that finds unsaved changes in the
    // window is refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AddEntry();
    m_host.AnswerMessageBox(IDNO);
    Run(ID_FILE_SAVE);
    // pclose() waits for the tool to end and returns its status. Zero means the import went in
    // although the window had the ledger open.
    EXPECT_EQ(WEXITSTATUS(::pclose(running)), 0);
    EXPECT_EQ(m_host.GetMessages().back(), CFileMessages::ForChangedOnDisk(path));
    EXPECT_TRUE(Doc()->IsModified());
    // The file is read through a document of its own, as the window's does not have the import's
    // entry. Exactly one "IMP" means it was neither lost to the Save nor added twice.
    CLedgerDoc onDisk;
    ASSERT_TRUE(onDisk.OnOpenDocument(path).ok);
    int imported = 0;
    for (int i = 0; i < onDisk.GetItemCount(); ++i)
        imported += onDisk.GetItem(i)->m_strCode == "IMP";
    EXPECT_EQ(imported, 1);
}

// The window keeps a recovery copy as soon as its ledger changes; a copy an
// untitled ledger of a run that ended left is offered when a new ledger is
// made, and Yes brings its entries back as unsaved changes.
TEST_F(FileCommandsTest, RecoveryCopiesAreKeptAndOfferedBack)
{
    const auto path = SampleLedger("house.fvn");
    Start(path.string());
    const auto copy = CRecoveryCopy::PathOf(path);
    AddEntry();
    // qWaitFor() lets events run while it waits, up to 2 seconds, so the copy may be written after
    // AddEntry() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(copy); }, 2000));
    m_host.AnswerMessageBox(IDNO);
    Run(ID_FILE_NEW);
    EXPECT_FALSE(std::filesystem::exists(copy)) << "changes let go";

    const auto left = CRecoveryCopy::PathOf("").parent_path() / "untitled-1.fvn";
    // An ordinary ledger file in the folder of the recovery copies is enough to be offered as one
    // that was left behind.
    std::filesystem::copy_file(path, left);
    m_host.AnswerMessageBox(IDYES);
    Run(ID_FILE_NEW);
    EXPECT_EQ(m_host.GetMessages().back(),
              "Untitled has changes that were not saved when Folvane last ended.\nDo you want to recover them?");
    EXPECT_GT(Doc()->GetItemCount(), 0);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(Doc()->GetPathName().empty());
    m_host.AnswerMessageBox(IDNO);
    Run(ID_FILE_NEW);
    EXPECT_FALSE(std::filesystem::exists(left)) << "the recovered copy is this run's, and went with its changes";
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// A run ends with changes unsaved, and then an import, which nothing keeps
// out any more, adds to the ledger. Recovered, the changes are those made to
// the ledger as it was before the import: the Save asks before it replaces
// the import's entries. A ledger nobody changed meanwhile is saved without
// a question.
TEST_F(FileCommandsTest, ARecoveredLedgerChangedSinceItsCopyIsAskedAboutOnSave)
{
    const auto csv = m_home.Path() / "in.csv";
    std::ofstream(csv) << "Code,Date,Memo,Debit,Credit\nIMP,1994-03-01,,1.00,\n";
    Start();
    for (const bool imported : {false, true}) {
        const auto path = SampleLedger(imported ? "imported.fvn" : "untouched.fvn");
        // The copy has to come from a run that has really ended, so a child process writes it.
        // _exit() leaves without destroying doc and without the exit handlers inherited from the
        // test, so neither can tidy the copy away.
        const pid_t ended = ::fork();
        if (ended == 0) {
            CLedgerDoc doc;
            // The comma adds the entry before the copy is written, and the && skips both when the
            // ledger did not open.
            const bool written = doc.OnOpenDocument(path).ok && (doc.AddItem(new CItem), doc.WriteRecoveryCopy());
            ::_exit(written ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(ended, &status, 0), ended);
        ASSERT_EQ(status, 0);
        const std::string import = std::string(FOLVANE_CLI) + " import '" + path.string() + "' --csv '"
                                   + csv.string() + "' >/dev/null";
        if (imported) {
            ASSERT_EQ(std::system(import.c_str()), 0);
        }
        const auto onDisk = Bytes(path);

        m_host.ChooseFile(path);
        m_host.AnswerMessageBox(IDYES);
        ASSERT_TRUE(Run(ID_FILE_OPEN));
        ASSERT_TRUE(Doc()->IsModified()) << imported;
        // Counted after the open, so that its file dialog and the recovery question are left out.
        const std::size_t before = m_host.GetAsked().size();
        if (imported)
            m_host.AnswerMessageBox(IDNO);
        Run(ID_FILE_SAVE);
        if (imported) {
            ASSERT_EQ(m_host.GetAsked().size(), before + 1);
            EXPECT_EQ(m_host.GetMessages().back(), CFileMessages::ForChangedOnDisk(path));
            EXPECT_EQ(Bytes(path), onDisk);
            EXPECT_TRUE(Doc()->IsModified());
            m_host.AnswerMessageBox(IDYES);
            Run(ID_FILE_SAVE);
        } else {
            EXPECT_EQ(m_host.GetAsked().size(), before);
        }
        EXPECT_FALSE(Doc()->IsModified()) << imported;
    }
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

namespace {

// Runs an action while a message box is open, then answers it.
class CActingModalHost : public CModalHost {
public:
    // The new host takes the installed one's place for as long as it lives and then puts it back,
    // so m_host sees no questions meanwhile. Hosts that are nested have to end in the reverse
    // order of their making.
    explicit CActingModalHost(std::vector<std::pair<std::function<void()>, int>> steps)
        : m_steps(std::move(steps))
        , m_pPrevious(CModalSeam::Install(this))
    {
    }
    ~CActingModalHost() override { CModalSeam::Install(m_pPrevious); }

    int MessageBox(const CMessageBoxRequest& request) override
    {
        m_asked.push_back(request.m_strText);
        if (m_steps.empty())
            return IDCANCEL;
        // The step is copied and taken off the list before its action runs. The copy outlives the
        // erase, and a message box raised by the action itself would get the next step. With no
        // steps left a question is still recorded, and the answer is Cancel.
        auto [action, answer] = m_steps.front();
        m_steps.erase(m_steps.begin());
        action();
        return answer;
    }
    std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest&) override { return std::nullopt; }
    std::optional<int> RunModalDialog(CDialog&) override { return IDCANCEL; }

    std::vector<std::string> m_asked;

private:
    std::vector<std::pair<std::function<void()>, int>> m_steps;
    CModalHost* m_pPrevious;
};

} // namespace

// The question before replacing a changed file holds up no other writer: an
// import run while it is open ends at once (refused, as the window holds
// unsaved changes). A file changed once more while it was open is asked
// about again; the one Yes was said to is replaced.
TEST_F(FileCommandsTest, TheQuestionBeforeReplacingHoldsNoWriterUp)
{
    const auto path = SampleLedger("house.fvn");
    const auto csv = m_home.Path() / "in.csv";
    std::ofstream(csv) << "Code,Date,Memo,Debit,Credit\nIMP,1994-03-01,,1.00,\n";
    Start(path.string());
    AddEntry();
    CLedgerDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path).ok);
    other.AddItem(new CItem);
    // This save makes the file differ from what the window opened, which brings up the first
    // question.
    ASSERT_TRUE(other.OnSaveDocument(path).ok);

    int importStatus = -1;
    const auto import = [&] {
        // An import that is held up is killed after 5 seconds and shows as status 137, which is
        // 128 plus the 9 of KILL, so the test does not hang with it.
        const std::string command = "timeout -s KILL 5 " + std::string(FOLVANE_CLI) + " import '" + path.string()
                                    + "' --csv '" + csv.string() + "' >/dev/null 2>&1";
        importStatus = WEXITSTATUS(std::system(command.c_str()));
    };
    const auto changeAgain = [&] {
        other.AddItem(new CItem);
        // A failed ASSERT here leaves only the lambda. The test itself goes on to the checks
        // below.
        ASSERT_TRUE(other.OnSaveDocument(path).ok);
    };
    CActingModalHost host({{[&] {
                                import();
                                changeAgain();
                            },
                            IDYES},
                           {[] {}, IDYES}});
    Run(ID_FILE_SAVE);
    EXPECT_EQ(importStatus, 1) << "the import waited for the answer (137) or went in (0)";
    EXPECT_EQ(host.m_asked, std::vector<std::string>(2, CFileMessages::ForChangedOnDisk(path)));
    EXPECT_FALSE(Doc()->IsModified());
    CLedgerDoc onDisk;
    ASSERT_TRUE(onDisk.OnOpenDocument(path).ok);
    // The window holds the sample's two entries and one more, 3 in all, while the other document
    // had come to 4 with its two additions. Equal counts therefore show that the window's ledger
    // is the one on disk.
    EXPECT_EQ(onDisk.GetItemCount(), Doc()->GetItemCount());
}
