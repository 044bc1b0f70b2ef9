#pragma once

#include "platform/ui/dialog/CDialogItemTemplate.h"

#include <string>
#include <vector>

// A dialog as data: caption, frame, place and size in dialog units, the font
// the units are measured in, and the controls in tab order.
struct CDialogTemplate {
    unsigned m_nID = 0;
    std::string m_strCaption;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned long m_dwStyle = 0;
    int m_nPointSize = 8;
    std::string m_strFaceName;
    std::vector<CDialogItemTemplate> m_items;
};
