#pragma once

#include <memory>

class QApplication;

// Qt for a command-line tool while the object lives: an application on the
// offscreen platform, so that windows and printer pages work without a
// display, and without Qt's own remarks (a missing runtime folder, a font
// substituted) on the standard error; its critical errors still come
// through.
class CHeadlessQt {
public:
    CHeadlessQt();
    ~CHeadlessQt();
    CHeadlessQt(const CHeadlessQt&) = delete;
    CHeadlessQt& operator=(const CHeadlessQt&) = delete;

private:
    int m_argc = 1;
    char m_name[12] = "folvane-cli";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};
