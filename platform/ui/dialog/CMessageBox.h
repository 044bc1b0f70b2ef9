#pragma once

#include "platform/ui/dialog/CMessageBoxRequest.h"

#include <string>

class CWnd;

// Shows a message box through the modal host and returns the id of the
// button pressed. Without an icon in the type, boxes that only inform get
// the exclamation mark and questions the question mark.
class CMessageBox {
public:
    static int Show(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType);
};
