/*
 * Builds one QApplication from function-local statics, so argc and argv outlive it.
 */
#include "tests/printing/PrintingTestApp.h"

#include <QApplication>

void PrintingTestApp()
{
    static int argc = 1;
    static char name[] = "folvane_printing_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}
