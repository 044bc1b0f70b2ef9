#pragma once

#include "platform/ui/window/CCmdTarget.h"

#include <filesystem>
#include <string>

class CFrameWnd;
class CRecentFileList;

// What a frame, the commands of its document and the template that makes
// them ask of the application around them. The template is given its host
// when the application takes it, and hands it to what it makes; the frame
// routes a command that nothing of its own handles on to the host, the last
// command target. Without a host (a frame made by hand) a command goes no
// further, the menu shows no recent files and no help opens.
class CFrameHost : public CCmdTarget {
public:
    virtual const std::string& GetAppTitle() const = 0;
    virtual const CRecentFileList& GetRecentFileList() const = 0;
    virtual void AddToRecentFileList(const std::filesystem::path& path) = 0;
    // A message box over the main window; the text in UTF-8.
    virtual int DoMessageBoxUtf8(const std::string& text, unsigned nType) = 0;
    virtual void WinHelp(unsigned long dwData, unsigned nCmd) = 0;
    // A template made a frame; the first one is the main window.
    virtual void OnFrameCreated(CFrameWnd* pFrame) = 0;
    // The frame's window is gone.
    virtual void OnMainWindowDestroyed(CFrameWnd* pFrame) = 0;
};
