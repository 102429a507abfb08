/*
 * Helpers shared by the account dialogs: framing and centring a dialog, masking a field with
 * stars, checking a typed password against the stored digest, and writing one column of the user
 * row so that a failed post leaves the row as stored.
 */
#include "account/AccountDialog.h"

#include "account/Digest.h"
#include "data/Table.h"
#include "platform/ui/DesignFonts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace lianxia::account {

void setUpAccountDialog(QDialog* dialog, const char* name, const QString& caption, int width, int height)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(caption);
    dialog->setFont(platform::ui::designFont(QStringLiteral("宋体"), -12));
    dialog->setFixedSize(width, height);

    QRect area(QPoint(), dialog->size());
    // With no primary screen, the dialog stays at the origin.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        area.moveCenter(screen->geometry().center());
    dialog->setGeometry(area);
}

void maskWithStars(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // The style's own mask character is a bullet.
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

bool passwordMatches(const data::Table& ADOTable_yhb, const QString& typed)
{
    // An exact string comparison of the typed password's digest with the stored value.
    return jiami(typed) == ADOTable_yhb.asString(QStringLiteral("密码"));
}

void storeUserColumn(data::Table& ADOTable_yhb, const QString& column, const QString& value)
{
    // A failing edit() throws straight out. Only failures after the row has entered edit state are
    // cancelled.
    ADOTable_yhb.edit();
    try {
        ADOTable_yhb.setValue(column, value);
        ADOTable_yhb.post();
    } catch (...) {
        // Left in edit state, the row would go on showing a value the file never took.
        ADOTable_yhb.cancel();
        throw;
    }
}

} // namespace lianxia::account
