#pragma once

// Modifier bits of an accelerator.
constexpr unsigned char FVIRTKEY = 0x01;
constexpr unsigned char FSHIFT = 0x04;
constexpr unsigned char FCONTROL = 0x08;
constexpr unsigned char FALT = 0x10;

// One key of an accelerator table: a virtual-key code with modifiers, and
// the command it gives.
struct CAccelerator {
    unsigned char m_fVirt;
    unsigned m_key;
    unsigned m_cmd;
};
