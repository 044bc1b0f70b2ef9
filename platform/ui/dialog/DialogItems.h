/*
 * Builds the entries of a dialog template's control list. Each helper for a kind of control fixes
 * the kind, supplies a default style where it takes one, and passes everything to Item, which
 * fills the structure. Hidden wraps the result of any of them, as in Hidden(Edit(IDC_MEMO, 10, 20,
 * 200, 12)).
 */
#pragma once

#include "platform/ui/dialog/CDialogItemTemplate.h"

#include <string>

// One helper per kind of control, so that a template reads as a list of
// controls: Edit(IDC_MEMO, 10, 20, 200, 12). Positions and sizes are dialog
// units; each style is the one a control of that kind has unless it is given.
namespace DialogItems {

inline CDialogItemTemplate Item(EControlKind kind, unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                unsigned long dwStyle)
{
    // Filled by position, so this order must match the order of the fields in CDialogItemTemplate.
    // The visible flag is left out and keeps its default, true.
    return {kind, nID, std::move(strText), x, y, cx, cy, dwStyle};
}

inline CDialogItemTemplate Text(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                unsigned long dwStyle = SS_LEFT)
{
    return Item(EControlKind::text, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

// The icon resource nIcon.
inline CDialogItemTemplate Icon(unsigned nIcon, int x, int y, int cx, int cy)
{
    // The number travels as decimal text, so icon 128 is stored as "128". The control id is 0, so
    // the program cannot address the icon.
    return Item(EControlKind::icon, 0, std::to_string(nIcon), x, y, cx, cy, SS_LEFT);
}

// A style passed here replaces the default instead of adding to it: ES_AUTOHSCROLL alone would
// lose WS_TABSTOP. The same holds for the other helpers with a default style.
inline CDialogItemTemplate Edit(unsigned nID, int x, int y, int cx, int cy,
                                unsigned long dwStyle = WS_TABSTOP | ES_AUTOHSCROLL)
{
    return Item(EControlKind::edit, nID, "", x, y, cx, cy, dwStyle);
}

inline CDialogItemTemplate PushButton(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                      unsigned long dwStyle = WS_TABSTOP)
{
    return Item(EControlKind::pushButton, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

inline CDialogItemTemplate DefaultButton(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                         unsigned long dwStyle = WS_TABSTOP)
{
    return Item(EControlKind::defaultButton, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

inline CDialogItemTemplate GroupBox(unsigned nID, std::string strText, int x, int y, int cx, int cy)
{
    return Item(EControlKind::groupBox, nID, std::move(strText), x, y, cx, cy, 0);
}

// The default has neither WS_TABSTOP nor WS_GROUP; a template that wants them on a button passes
// WS_GROUP | WS_TABSTOP, which is 0x30000.
inline CDialogItemTemplate RadioButton(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                       unsigned long dwStyle = 0)
{
    return Item(EControlKind::radioButton, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

inline CDialogItemTemplate AutoRadioButton(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                           unsigned long dwStyle = 0)
{
    return Item(EControlKind::autoRadioButton, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

inline CDialogItemTemplate AutoCheckBox(unsigned nID, std::string strText, int x, int y, int cx, int cy,
                                        unsigned long dwStyle = WS_TABSTOP)
{
    return Item(EControlKind::autoCheckBox, nID, std::move(strText), x, y, cx, cy, dwStyle);
}

// Like an edit, the list has no text in the template, so its entries must come from elsewhere.
inline CDialogItemTemplate DropDownList(unsigned nID, int x, int y, int cx, int cy,
                                        unsigned long dwStyle = WS_VSCROLL | WS_TABSTOP)
{
    return Item(EControlKind::dropDownList, nID, "", x, y, cx, cy, dwStyle);
}

// The control, hidden until the dialog shows it.
inline CDialogItemTemplate Hidden(CDialogItemTemplate item)
{
    // The item is a by-value copy, so a template entry passed in by name stays visible.
    item.m_bVisible = false;
    return item;
}

} // namespace DialogItems
