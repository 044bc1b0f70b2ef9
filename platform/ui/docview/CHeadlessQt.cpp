/*
 * Sets the platform and message handler before creating the QApplication, so both already apply as
 * it starts; the destructor deletes it first, keeping its closing remarks filtered too.
 */
#include "platform/ui/docview/CHeadlessQt.h"

#include <QApplication>

#include <cstdio>

namespace {

void KeepCriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

CHeadlessQt::CHeadlessQt()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepCriticalOnly);
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
}

CHeadlessQt::~CHeadlessQt()
{
    m_app.reset();
    qInstallMessageHandler(nullptr);
}
