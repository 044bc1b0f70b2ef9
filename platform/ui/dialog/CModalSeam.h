#pragma once

class CModalHost;

// Which modal host answers: the installed one, else the interactive host.
class CModalSeam {
public:
    static CModalHost& Current();
    // Installs a host (null puts the interactive host back); returns the one before.
    static CModalHost* Install(CModalHost* host);
};
