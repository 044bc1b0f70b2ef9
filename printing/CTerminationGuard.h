#pragma once

// While a print job runs, SIGTERM cancels the job as the status window's
// Cancel button does: the abort procedure sees it between pages, the job
// sends nothing and leaves no file. Once the job has cleaned up and the
// guard goes, the program ends as the signal asked.
class CTerminationGuard {
public:
    CTerminationGuard();
    ~CTerminationGuard();
    CTerminationGuard(const CTerminationGuard&) = delete;
    CTerminationGuard& operator=(const CTerminationGuard&) = delete;

    // True once SIGTERM came while a guard stood.
    static bool Requested();
};
