#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

class QWidget;

namespace lianxia::platform::ui {

// The text the general error report shows: the error's own text, with a full stop appended when
// its last character sorts after "." in code page 936 byte order.
QString errorReportText(const QString& message);

// The general error report: a modal box captioned with the application's title, error icon, OK.
void reportError(const std::exception& error, QWidget* owner = nullptr);

// Runs one event handler. An error raised inside it ends the handler at that step and is shown
// by the general error report; the program runs on. Nothing escapes into Qt's event loop.
template <typename Handler> void guarded(Handler&& handler, QWidget* owner = nullptr) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportError(error, owner);
    } catch (...) {
        reportError(std::runtime_error("未知错误"), owner);
    }
}

} // namespace lianxia::platform::ui
