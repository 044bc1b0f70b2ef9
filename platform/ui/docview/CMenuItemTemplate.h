#pragma once

#include <string>
#include <vector>

constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_SEPARATOR = 0x0800;

// A menu as data: a drop-down menu has items and no command number; a command
// item has text ("&Save\tCtrl+S": access key after "&", key text after the
// tab) and its number.
struct CMenuItemTemplate {
    std::string m_strText;
    unsigned m_nID = 0;
    unsigned m_nFlags = 0;
    std::vector<CMenuItemTemplate> m_items;
};
