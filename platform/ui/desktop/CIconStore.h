#pragma once

// The program's icons by resource number, as XPM image data; dialogs and
// frames look them up.
class CIconStore {
public:
    static void Register(unsigned nID, const char* const* xpm);
    // Null when no icon has that number.
    static const char* const* Find(unsigned nID);
};
