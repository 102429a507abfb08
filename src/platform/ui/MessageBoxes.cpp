/*
 * Routes every information, error and confirmation box through one private show. show hands the
 * box to an installed answerer when there is one, and otherwise runs a real application-modal
 * QMessageBox owned by the given window.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace lianxia::platform::ui {
namespace {

MessageBoxes::Answerer& answerer()
{
    // A function-local static is created on first use, so an answerer can be installed or read
    // before any box has been shown.
    static MessageBoxes::Answerer instance;
    return instance;
}

} // namespace

void MessageBoxes::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

void MessageBoxes::information(QWidget* owner, const QString& text)
{
    show(owner, { Kind::Information, QStringLiteral("信息"), text });
}

void MessageBoxes::error(QWidget* owner, const QString& text)
{
    show(owner, { Kind::Error, QApplication::applicationDisplayName(), text });
}

bool MessageBoxes::confirm(QWidget* owner, const QString& text)
{
    return show(owner, { Kind::Confirmation, QApplication::applicationDisplayName(), text }) == Answer::Ok;
}

MessageBoxes::Answer MessageBoxes::show(QWidget* owner, const Shown& box)
{
    // An empty std::function tests false, so installing an empty answerer brings back real boxes.
    if (answerer())
        return answerer()(box);

    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (box.kind == Kind::Error) {
        icon = QMessageBox::Critical;
    } else if (box.kind == Kind::Confirmation) {
        icon = QMessageBox::Question;
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    }
    QMessageBox message(icon, box.caption, box.text, buttons, owner);
    message.setWindowModality(Qt::ApplicationModal);
    // Any result other than the OK button, including a box closed without pressing OK, is reported
    // as Cancel.
    return message.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

} // namespace lianxia::platform::ui
