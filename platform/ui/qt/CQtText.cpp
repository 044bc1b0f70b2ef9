/*
 * Converts text one character at a time through the CWindows1252 tables.
 */
#include "platform/ui/qt/CQtText.h"

#include "platform/core/CWindows1252.h"

#include <QList>

QString CQtText::ToQString(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        result.append(QChar(static_cast<char16_t>(CWindows1252::ToUnicode(static_cast<unsigned char>(c)))));
    return result;
}

std::string CQtText::FromQString(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF becomes one "?" rather than two.
    for (char32_t u : text.toUcs4())
        result.push_back(CWindows1252::FromUnicode(u));
    return result;
}
