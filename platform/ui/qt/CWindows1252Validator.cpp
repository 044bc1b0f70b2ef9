#include "platform/ui/qt/CWindows1252Validator.h"

#include "platform/ui/qt/CQtText.h"

QValidator::State CWindows1252Validator::validate(QString& input, int& pos) const
{
    // Each character becomes one, so the cursor stays after as many characters.
    const auto before = input.left(pos).toUcs4().size();
    input = CQtText::ToQString(CQtText::FromQString(input));
    pos = static_cast<int>(before);
    return Acceptable;
}
