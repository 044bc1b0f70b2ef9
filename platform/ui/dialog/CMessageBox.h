#pragma once

#include "platform/ui/dialog/CMessageBoxRequest.h"

#include <string>

class CWnd;

// Shows a message box through the modal host and returns the id of the
// button pressed. Without an icon in the type, boxes that only inform get
// the exclamation mark and questions the question mark.
class CMessageBox {
public:
    // Text and caption in Windows-1252, the program's own text.
    static int Show(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType);
    // Text and caption in UTF-8, for words that name a path.
    static int ShowUtf8(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType);
};
