// The program's start: the application, the main window with its data file, then the sign-in.

#include "about/ProgramIcon.h"
#include "account/Unit_dl.h"
#include "platform/ui/ApplicationSetup.h"
#include "platform/ui/ErrorReport.h"
#include "sites/Unit_sites.h"

#include <QApplication>
#include <QIcon>

using namespace lianxia;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::ui::setUpApplication(application);
    application.setWindowIcon(QIcon(about::programPixmap()));

    // The main window opens the data file and restores its state while still hidden. A data file
    // that cannot be opened ends the program after saying why; no file is ever created here.
    sites::TForm_sites Form_sites(sites::DataFileLocation::besideExecutable());
    try {
        Form_sites.FormCreate();
    } catch (const std::exception& error) {
        platform::ui::reportError(error);
        return 1;
    }

    // The sign-in shows the main window when the password is right or none is set.
    // Ending the program is queued: the sign-in may decide before the event loop runs.
    new account::TForm_dl(
        Form_sites.ADOTable_yhb, [&Form_sites] { Form_sites.show(); },
        [] {
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
    return QApplication::exec();
}
