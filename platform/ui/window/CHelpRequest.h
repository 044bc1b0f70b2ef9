#pragma once

#include <functional>

// F1 in a window below the application (a dialog, a file dialog) asks for
// help through here, so that those windows need not know the application:
// the application object names the handler while it exists.
class CHelpRequest {
public:
    // A window that is no CWnd (the file dialogs) names its help topic in
    // this property of its widget.
    static constexpr const char* kHelpContextProperty = "folvaneHelpContext";

    static void SetHandler(std::function<void()> handler);
    // Help on the window in use; nothing while no handler is named.
    static void Send();
};
