#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one crossing between program text (Windows-1252 bytes) and Qt's text.
// A character that Windows-1252 cannot hold becomes "?", so what the screen
// shows is what the program keeps.
class CQtText {
public:
    static QString ToQString(std::string_view text);
    static std::string FromQString(const QString& text);
};
