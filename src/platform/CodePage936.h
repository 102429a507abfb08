#pragma once

#include <QByteArray>
#include <QString>

namespace lianxia::platform {

// The one place where texts meet code page 936 bytes. Inside the program every text is a
// QString; bytes exist only where their count or their values matter (the password digest,
// byte limits of input fields, font face names).
//
// A character that code page 936 cannot hold becomes a single "?", as the ANSI conversion of
// the platform the data files come from does.
QByteArray toCp936(const QString& text);
QString fromCp936(const QByteArray& bytes);

// Number of code page 936 bytes that text takes.
qsizetype cp936Length(const QString& text);

// The longest prefix of text, in whole characters, that fits into maxBytes bytes of code page 936.
QString cp936Truncated(const QString& text, qsizetype maxBytes);

} // namespace lianxia::platform
