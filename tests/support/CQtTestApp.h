#pragma once

// The one Qt application object of a test binary, made on first use. Tests run
// on the offscreen platform that CTest sets.
class CQtTestApp {
public:
    static void Ensure();
};
