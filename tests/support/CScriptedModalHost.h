#pragma once

#include "platform/ui/dialog/CModalHost.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the program's questions from a script, in order, and keeps what
// was asked. A question for which the next step is of another kind, or no
// step is left, is answered Cancel and counted as unexpected.
//
//   CScriptedModalHost host;              // installed while it lives
//   host.AnswerMessageBox(IDNO);
//   host.ChooseFile("/tmp/a.fvn");
//   host.OnDialog([](CDialog& d) { CScriptedModalHost::Type(d, 103, "rent"); CScriptedModalHost::Click(d, IDOK); });
class CScriptedModalHost : public CModalHost {
public:
    struct Asked {
        enum Kind { messageBox, fileDialog, dialog } m_kind;
        CMessageBoxRequest m_box;
        CFileDialogRequest m_file;
        unsigned m_nTemplate = 0;
    };

    CScriptedModalHost();
    ~CScriptedModalHost() override;

    void AnswerMessageBox(int id);
    void ChooseFile(const std::filesystem::path& path);
    // The path, with the filter the user left chosen (an index into the
    // request's filters); without one, the filter the dialog started on.
    void ChooseFile(const std::filesystem::path& path, std::size_t nFilter);
    void CancelFileDialog();
    // The action runs on the open dialog and should end it (a click on OK,
    // Escape, ...); a dialog it leaves open is cancelled.
    void OnDialog(std::function<void(CDialog&)> action);

    const std::vector<Asked>& GetAsked() const { return m_asked; }
    // The texts of the message boxes asked, in order.
    std::vector<std::string> GetMessages() const;
    int GetUnexpected() const { return m_nUnexpected; }
    bool IsScriptDone() const { return m_steps.empty(); }

    // Real input on a dialog's control: a mouse click, typed text, a key.
    static void Click(CDialog& dialog, unsigned nID);
    static void Type(CDialog& dialog, unsigned nID, const std::string& text);
    static void Key(CDialog& dialog, int qtKey);

    int MessageBox(const CMessageBoxRequest& request) override;
    std::optional<std::filesystem::path> ChooseFile(const CFileDialogRequest& request) override;
    std::optional<CFileChoice> ChooseFileAndFilter(const CFileDialogRequest& request) override;
    std::optional<int> RunModalDialog(CDialog& dialog) override;

private:
    struct Step {
        Asked::Kind m_kind;
        int m_nAnswer = 0;
        std::optional<std::filesystem::path> m_file;
        std::optional<std::size_t> m_nFilter;
        std::function<void(CDialog&)> m_action;
    };

    std::optional<Step> Next(Asked::Kind kind);

    CModalHost* m_pPrevious;
    std::deque<Step> m_steps;
    std::vector<Asked> m_asked;
    int m_nUnexpected = 0;
};
