#pragma once

#include "platform/core/CProfileSnapshot.h"

// One moment of the program (a command of the command-line tool, a paint, a
// print job): while one is open, the system profile is looked at once, at its
// first use, and every regional setting read meanwhile comes from that one
// version of the file. Moments nest; the outermost one decides. Writing the
// system profile ends what the open moment has seen, so a value written is
// read back. The moment's state is the thread's own.
class CProfileMoment {
public:
    CProfileMoment();
    ~CProfileMoment();
    CProfileMoment(const CProfileMoment&) = delete;
    CProfileMoment& operator=(const CProfileMoment&) = delete;

    // The system profile, win.ini; within a moment, the version the moment
    // first saw.
    static CProfileSnapshot System();
    // Ends what the open moment has seen of the system profile.
    static void ForgetSystem();
};
