#pragma once

#include <filesystem>

class QTextBrowser;

// Help commands, with the values the program uses.
constexpr unsigned HELP_CONTEXT = 0x0001;
constexpr unsigned HELP_QUIT = 0x0002;
constexpr unsigned HELP_CONTENTS = 0x0003;
constexpr unsigned HELP_HELPONHELP = 0x0004;

// The help viewer: one window with a text browser on an HTML help file. A
// context topic is the element whose id is "context-" and the topic's number;
// a file without it opens at its contents.
class CHelpViewer {
public:
    // False when the viewer cannot be started (no help file at that path).
    static bool WinHelp(const std::filesystem::path& helpFile, unsigned nCmd, unsigned long dwData = 0);
    // The open viewer window, or null.
    static QTextBrowser* GetViewer();
};
