#pragma once

#include "tests/support/CTempHome.h"

// One fresh configuration folder for the whole run, so that no setting of the
// machine's user reaches the targets.
inline CTempHome& FuzzHome()
{
    static CTempHome home;
    return home;
}
