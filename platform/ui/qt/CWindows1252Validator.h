#pragma once

#include <QValidator>

// Keeps an edit's text within Windows-1252 while it is typed or pasted: a
// character the code page cannot hold becomes "?" at once, so the field
// shows what the program will keep.
class CWindows1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
