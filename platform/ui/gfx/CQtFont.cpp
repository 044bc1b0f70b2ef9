#include "platform/ui/gfx/CQtFont.h"

#include "platform/ui/gfx/CFont.h"
#include "platform/ui/qt/CQtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace {

bool IsInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The family the font system puts in the place of a face that is not
// installed: Qt's own substitutes first, then what fontconfig matches for
// it (a metric-compatible face where its rules name one: Nimbus Mono PS or
// Liberation Mono for Courier). Empty when that is no fixed-pitch family
// and one is asked for.
QString Substitute(const QString& face, bool fixedPitch)
{
    for (const QString& family : QFont::substitutes(face))
        if (IsInstalled(family) && (!fixedPitch || QFontDatabase::isFixedPitch(family)))
            return family;
    QFont probe(face);
    probe.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::AnyStyle);
    const QFontInfo matched(probe);
    if (fixedPitch && !matched.fixedPitch())
        return {};
    return matched.family();
}

QString FixedPitchFallback()
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(fixed).fixedPitch())
        return QFontInfo(fixed).family();
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            return family;
    return fixed.family();
}

} // namespace

QString CQtFont::ResolveFamily(const QString& face, bool fixedPitch)
{
    // Font lookups are slow and fonts are made for every paint.
    static QHash<QString, QString> s_resolved;
    const QString key = face.toLower() + (fixedPitch ? QStringLiteral("/fixed") : QString());
    if (auto found = s_resolved.constFind(key); found != s_resolved.cend())
        return *found;
    QString family;
    if (!face.isEmpty() && IsInstalled(face) && (!fixedPitch || QFontDatabase::isFixedPitch(face)))
        family = face;
    else if (!face.isEmpty())
        family = Substitute(face, fixedPitch);
    if (family.isEmpty())
        family = fixedPitch ? FixedPitchFallback() : QGuiApplication::font().family();
    s_resolved.insert(key, family);
    return family;
}

QFont CQtFont::Make(const CFont* pFont, QPaintDevice* device)
{
    if (!pFont)
        return QFont(QGuiApplication::font(), device);
    const LOGFONT& lf = pFont->GetLogFont();
    QFont font(ResolveFamily(CQtText::ToQString(lf.lfFaceName), pFont->IsFixedPitch()), -1, -1, lf.lfItalic);
    font = QFont(font, device);
    if (pFont->IsFixedPitch()) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
        font.setKerning(false);
    }
    if (lf.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight, 100, 900)));
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    if (lf.lfHeight < 0) {
        font.setPixelSize(-lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // A positive height is the whole cell; Qt sizes the em.
        font.setPixelSize(lf.lfHeight);
        const int cell = QFontMetrics(font, device).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, lf.lfHeight * lf.lfHeight / cell));
    }
    return font;
}
