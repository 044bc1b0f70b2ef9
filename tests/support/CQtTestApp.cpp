#include "tests/support/CQtTestApp.h"

#include <QApplication>

void CQtTestApp::Ensure()
{
    static int argc = 1;
    static char name[] = "folvane-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own objects must not outlive it at exit.
    static auto* app = new QApplication(argc, argv);
    (void)app;
}
