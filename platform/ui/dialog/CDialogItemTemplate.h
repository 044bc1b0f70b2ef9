#pragma once

#include <string>

// The kinds of control a dialog template places.
enum class EControlKind {
    text,          // static text; SS_LEFT, SS_CENTER or SS_RIGHT
    icon,          // the icon resource whose number is the text
    edit,
    pushButton,
    defaultButton,
    groupBox,
    radioButton,   // the dialog checks it (no automatic checking)
    autoRadioButton,
    autoCheckBox,
    dropDownList,
};

inline bool TakesFocus(EControlKind kind)
{
    return kind == EControlKind::edit || kind == EControlKind::pushButton || kind == EControlKind::defaultButton
           || kind == EControlKind::radioButton || kind == EControlKind::autoRadioButton
           || kind == EControlKind::autoCheckBox || kind == EControlKind::dropDownList;
}

inline bool IsRadio(EControlKind kind)
{
    return kind == EControlKind::radioButton || kind == EControlKind::autoRadioButton;
}

// Style bits of controls and dialogs, with the values the templates use.
constexpr unsigned long WS_POPUP = 0x80000000UL;
constexpr unsigned long WS_CAPTION = 0x00C00000UL;
constexpr unsigned long WS_SYSMENU = 0x00080000UL;
constexpr unsigned long WS_VSCROLL = 0x00200000UL;
constexpr unsigned long WS_GROUP = 0x00020000UL;
constexpr unsigned long WS_TABSTOP = 0x00010000UL;
constexpr unsigned long DS_MODALFRAME = 0x80UL;
constexpr unsigned long SS_LEFT = 0x0UL;
constexpr unsigned long SS_CENTER = 0x1UL;
constexpr unsigned long SS_RIGHT = 0x2UL;
constexpr unsigned long ES_AUTOHSCROLL = 0x80UL;

// One control of a dialog template. Positions and sizes are dialog units:
// a quarter of the template font's average character width across, an
// eighth of its height down.
struct CDialogItemTemplate {
    EControlKind m_kind = EControlKind::text;
    unsigned m_nID = 0; // 0 for controls the program never addresses
    std::string m_strText;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned long m_dwStyle = 0;
    bool m_bVisible = true;
};
