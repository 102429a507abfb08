#pragma once

#include <QString>
#include <exception>

namespace lianxia::data {

// The one exception type of the data layer. It carries the text that the general error
// report shows to the user; every event handler turns it into that report.
class DataError : public std::exception {
public:
    explicit DataError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace lianxia::data
