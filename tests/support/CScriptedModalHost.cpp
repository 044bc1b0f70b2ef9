/*
 * Plays the user's part for modal questions in tests: script calls queue steps in m_steps, and the
 * overrides the program calls take them off the front. Each kind of question is first logged in
 * m_asked and then put to Next, so a question without a matching step is still on record.
 * Construction installs the host in CModalSeam and keeps the one it displaced; destruction puts
 * that one back, so nested hosts must be destroyed in reverse order.
 */
#include "tests/support/CScriptedModalHost.h"

#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <utility>

CScriptedModalHost::CScriptedModalHost()
    : m_pPrevious(CModalSeam::Install(this))
{
}

CScriptedModalHost::~CScriptedModalHost()
{
    CModalSeam::Install(m_pPrevious);
}

void CScriptedModalHost::AnswerMessageBox(int id)
{
    m_steps.push_back({Asked::messageBox, id, std::nullopt, std::nullopt, {}});
}

void CScriptedModalHost::ChooseFile(const std::filesystem::path& path)
{
    m_steps.push_back({Asked::fileDialog, 0, path, std::nullopt, {}});
}

void CScriptedModalHost::ChooseFile(const std::filesystem::path& path, std::size_t nFilter)
{
    m_steps.push_back({Asked::fileDialog, 0, path, nFilter, {}});
}

void CScriptedModalHost::CancelFileDialog()
{
    m_steps.push_back({Asked::fileDialog, 0, std::nullopt, std::nullopt, {}});
}

void CScriptedModalHost::OnDialog(std::function<void(CDialog&)> action)
{
    m_steps.push_back({Asked::dialog, 0, std::nullopt, std::nullopt, std::move(action)});
}

std::vector<std::string> CScriptedModalHost::GetMessages() const
{
    std::vector<std::string> texts;
    for (const Asked& asked : m_asked)
        if (asked.m_kind == Asked::messageBox)
            texts.push_back(asked.m_box.m_strText);
    return texts;
}

std::optional<CScriptedModalHost::Step> CScriptedModalHost::Next(Asked::Kind kind)
{
    // A step of another kind stays at the front, so it can still answer a later question of its
    // own kind. With a file step queued, a message box gets IDCANCEL and the file dialog after it
    // still gets the path.
    if (m_steps.empty() || m_steps.front().m_kind != kind) {
        ++m_nUnexpected;
        return std::nullopt;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    return step;
}

int CScriptedModalHost::MessageBox(const CMessageBoxRequest& request)
{
    m_asked.push_back({Asked::messageBox, request, {}, 0});
    const auto step = Next(Asked::messageBox);
    return step ? step->m_nAnswer : IDCANCEL;
}

std::optional<std::filesystem::path> CScriptedModalHost::ChooseFile(const CFileDialogRequest& request)
{
    std::optional<CFileChoice> choice = ChooseFileAndFilter(request);
    if (!choice)
        return std::nullopt;
    return std::move(choice->m_path);
}

std::optional<CFileChoice> CScriptedModalHost::ChooseFileAndFilter(const CFileDialogRequest& request)
{
    m_asked.push_back({Asked::fileDialog, {}, request, 0});
    const auto step = Next(Asked::fileDialog);
    // An empty m_file is what CancelFileDialog queues: the caller sees the same result as for a
    // miss, but m_nUnexpected does not rise.
    if (!step || !step->m_file)
        return std::nullopt;
    return CFileChoice{*step->m_file, step->m_nFilter.value_or(request.m_nFilter)};
}

std::optional<int> CScriptedModalHost::RunModalDialog(CDialog& dialog)
{
    m_asked.push_back({Asked::dialog, {}, {}, dialog.GetTemplate().m_nID});
    const auto step = Next(Asked::dialog);
    // A dialog that has already ended uses up its step without running the action, and keeps the
    // result it ended with.
    if (step && step->m_action && !dialog.IsEnded()) {
        QApplication::processEvents();
        step->m_action(dialog);
    }
    if (!dialog.IsEnded())
        dialog.EndDialog(IDCANCEL);
    return dialog.GetModalResult();
}

void CScriptedModalHost::Click(CDialog& dialog, unsigned nID)
{
    if (QWidget* widget = dialog.GetDlgItemWidget(nID))
        QTest::mouseClick(widget, Qt::LeftButton);
}

void CScriptedModalHost::Type(CDialog& dialog, unsigned nID, const std::string& text)
{
    if (QWidget* widget = dialog.GetDlgItemWidget(nID)) {
        // Typed after what the control holds, as after a click into it.
        widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(widget, CQtText::ToQString(text));
    }
}

void CScriptedModalHost::Key(CDialog& dialog, int qtKey)
{
    QWidget* target = QApplication::focusWidget();
    // Without a focus widget, or with one in another window, the key goes to the dialog's own
    // widget, so it cannot land in a different window.
    if (!target || target->window() != dialog.GetWidget())
        target = dialog.GetWidget();
    QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
}
