#pragma once

#include <string>

class CWnd;

// Button sets and icons of a message box, with the values the program uses.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_TYPEMASK = 0x0F;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON2 = 0x100; // the second button is the default, not the first

// One message box to be answered: the answer is the id of the button pressed
// (IDOK, IDCANCEL, IDYES, IDNO). Its texts are UTF-8, so that a path in them
// reads as the file system spells it.
struct CMessageBoxRequest {
    CWnd* m_pOwner = nullptr;
    std::string m_strText;    // UTF-8
    std::string m_strCaption; // UTF-8
    unsigned m_nType = MB_OK; // a button set, an icon and the default button
};
