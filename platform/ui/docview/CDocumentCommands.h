#pragma once

#include "platform/ui/window/CCmdTarget.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CDocTemplate;
class CDocument;
class CWnd;

// The framework's commands of an open document, and the question asked
// before it is closed: Save, Save As, and "Save Changes to %1?".
class CDocumentCommands : public CCmdTarget {
public:
    CDocumentCommands(CDocument& document, CDocTemplate& docTemplate);

    // True when the document may be closed: not modified, or the user said
    // No, or Yes and the save succeeded.
    bool SaveModified();
    // Save: to the document's path when it has one and that file exists and
    // may be written, else Save As.
    bool DoFileSave();
    // Save As when newName is empty (asks for a name); the document takes
    // the name after a successful save.
    bool DoSave(const std::optional<std::filesystem::path>& newName);

    // The file name Save As proposes for the document.
    std::filesystem::path ProposedName() const;

    void OnFileSave();
    void OnFileSaveAs();

    // The window its dialogs stand over, and what shows the document's new
    // name in that window's caption.
    void SetFrame(CWnd* pFrame, std::function<void()> updateTitle);

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    // Through the application that took the template, else a box of its own.
    int Ask(const std::string& utf8Text, unsigned type) const;

    CDocument& m_document;
    CDocTemplate& m_template;
    CWnd* m_pFrame = nullptr;
    std::function<void()> m_updateTitle;
};
