#pragma once

#include <QValidator>

namespace lianxia::platform::ui {

// Limits an edit to a number of code page 936 bytes, the way the data file's texts are counted:
// 20 bytes hold 20 ASCII or 10 Chinese characters. An edit whose result would be longer is
// refused as a whole, whether it is typed, pasted or committed by an input method.
class Cp936LengthValidator : public QValidator {
    Q_OBJECT
public:
    Cp936LengthValidator(qsizetype maxBytes, QObject* parent = nullptr);

    qsizetype maxBytes() const { return m_maxBytes; }
    State validate(QString& input, int& pos) const override;

private:
    qsizetype m_maxBytes;
};

} // namespace lianxia::platform::ui
