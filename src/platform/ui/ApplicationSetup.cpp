#include "platform/ui/ApplicationSetup.h"

#include "platform/ProgramInfo.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>

namespace lianxia::platform::ui {

void setUpApplication(QApplication& application)
{
    application.setApplicationDisplayName(ProgramInfo::name());
    application.setApplicationVersion(ProgramInfo::version());

    installFontSubstitutions();
    // Widgets without a design font of their own (message boxes, the font dialog, tool tips)
    // keep the platform's size but take the form font's faces.
    QFont font = QApplication::font();
    font.setFamilies(QFont::substitutes(QStringLiteral("MS Sans Serif")));
    QApplication::setFont(font);

    installQtTranslations();
}

} // namespace lianxia::platform::ui
