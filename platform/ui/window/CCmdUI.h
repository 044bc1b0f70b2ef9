#pragma once

// What an update rule says of one command before its menu item is shown or
// its key is carried out.
class CCmdUI {
public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}

    void Enable(bool enabled = true) { m_bEnabled = enabled; }
    void SetCheck(bool checked = true)
    {
        m_bCheckable = true;
        m_bChecked = checked;
    }

    unsigned m_nID;
    bool m_bEnabled = true;
    // The rule gives the command a check mark, set or not: its menu item is
    // then a check item whose state screen readers tell.
    bool m_bCheckable = false;
    bool m_bChecked = false;
};
