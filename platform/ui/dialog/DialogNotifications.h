#pragma once

// Control notifications, with the values the program uses.
constexpr unsigned BN_CLICKED = 0;
constexpr unsigned EN_SETFOCUS = 0x0100;
constexpr unsigned EN_KILLFOCUS = 0x0200;
constexpr unsigned EN_CHANGE = 0x0300;
