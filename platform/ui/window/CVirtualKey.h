#pragma once

// Windows virtual-key codes, the numbers OnKeyDown and the accelerator table
// speak, and their translation from Qt's key numbers.
constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_CONTROL = 0x11;
constexpr unsigned VK_MENU = 0x12;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_F1 = 0x70;

class CVirtualKey {
public:
    // Bit 14 of OnKeyDown's flags: the key was already down (automatic repeat).
    static constexpr unsigned kRepeatFlag = 0x4000;

    // Letters give their capital's code and digits their own, whatever the
    // Shift state; F1 to F12 give 0x70 to 0x7B. 0 for a key without a code.
    static unsigned FromQtKey(int qtKey);
};
