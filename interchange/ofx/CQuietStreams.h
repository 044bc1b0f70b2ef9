#pragma once

// While it lives, what the process writes to its standard output and error
// goes nowhere: libofx, and the SGML parser under it, write their own
// messages there, which are no part of the tool's output.
class CQuietStreams {
public:
    CQuietStreams();
    ~CQuietStreams();
    CQuietStreams(const CQuietStreams&) = delete;
    CQuietStreams& operator=(const CQuietStreams&) = delete;

private:
    int m_out;
    int m_err;
};
