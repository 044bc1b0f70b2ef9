/*
 * Checks that message boxes and file prompts go through the scripted host instead of waiting for a
 * user. Answers are queued in advance and used up in order, while the host records each request
 * for later inspection. A request without a fitting answer is cancelled and counted.
 */
#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

class ModalSeamTest : public ::testing::Test {
protected:
    void SetUp() override { CQtTestApp::Ensure(); }

    CTempHome m_home;
    CScriptedModalHost m_host;
};

TEST_F(ModalSeamTest, MessageBoxesReturnTheButtonAndTakeTheirDefaultIcon)
{
    // A type without an icon gains one that suits its buttons: an exclamation mark for OK alone, a
    // question mark for the yes/no kinds. The second row brings its own icon and must keep it.
    struct Case {
        unsigned type;
        unsigned expectedType;
    } cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL | MB_ICONQUESTION, MB_OKCANCEL | MB_ICONQUESTION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
    };
    // The host's answer is passed through unaltered, so even the box with just an OK button
    // returns IDNO.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        m_host.AnswerMessageBox(IDNO);
    for (const Case& c : cases)
        EXPECT_EQ(CMessageBox::Show(nullptr, "Text", "Folvane", c.type), IDNO);
    ASSERT_EQ(m_host.GetAsked().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(m_host.GetAsked()[i].m_box.m_nType, cases[i].expectedType);
        EXPECT_EQ(m_host.GetAsked()[i].m_box.m_strCaption, "Folvane");
    }
}

TEST_F(ModalSeamTest, AnUnscriptedQuestionIsCancelledAndCounted)
{
    EXPECT_EQ(CMessageBox::Show(nullptr, "Sure?", "Folvane", MB_OKCANCEL), IDCANCEL);
    m_host.AnswerMessageBox(IDOK);
    // The queued answer is for a message box and doesn't fit a file prompt. The prompt is
    // cancelled as the second unexpected request, and the answer stays in the queue, which leaves
    // the script unfinished.
    EXPECT_FALSE(CFileDialog::Prompt({}).has_value());
    EXPECT_EQ(m_host.GetUnexpected(), 2);
    EXPECT_FALSE(m_host.IsScriptDone());
}

TEST_F(ModalSeamTest, SavingOverAnExistingFileAsksFirstAndNoGoesBackToTheDialog)
{
    const auto existing = m_home.Path() / "old.fvn";
    std::ofstream(existing) << "x";
    const auto fresh = m_home.Path() / "new.fvn";
    m_host.ChooseFile(existing);
    m_host.AnswerMessageBox(IDNO);
    m_host.ChooseFile(existing);
    m_host.AnswerMessageBox(IDYES);
    CFileDialogRequest request;
    request.m_bOpen = false;
    request.m_strTitle = "File Save As";
    request.m_dwFlags = OFN_OVERWRITEPROMPT;
    // One call makes four requests: the file dialog, the question answered with No, the dialog
    // again, and the question answered with Yes.
    EXPECT_EQ(CFileDialog::Prompt(request), existing);
    const auto& asked = m_host.GetAsked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1].m_box.m_strText, existing.string() + "\nThis file already exists.\nReplace existing file?");
    EXPECT_EQ(asked[1].m_box.m_strCaption, "File Save As");
    // After No the dialog comes back with the refused file proposed, not empty.
    EXPECT_EQ(asked[2].m_file.m_proposed, existing);

    m_host.ChooseFile(fresh);
    // This file doesn't exist, so there is no question and the total grows by one.
    EXPECT_EQ(CFileDialog::Prompt(request), fresh);
    EXPECT_EQ(m_host.GetAsked().size(), 5u);
    EXPECT_TRUE(m_host.IsScriptDone());
}

} // namespace
