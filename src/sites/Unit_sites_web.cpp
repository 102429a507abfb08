// Opening site addresses and exporting the view as Internet shortcut files.

#include "data/DataError.h"
#include "platform/FavoritesFolder.h"
#include "platform/FileSync.h"
#include "platform/InternetShortcut.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/LinkLook.h"
#include "platform/ui/MessageBoxes.h"
#include "sites/Unit_sites.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace lianxia::sites {

using platform::ui::guarded;

namespace {

const QString kName = QStringLiteral("网站");
const QString kAddress = QStringLiteral("网址");

// The label "网址" acts as a link: hovering changes its look, a click opens the address. A
// click is a press and a release of the left button, both on the label.
class LinkLabelEvents : public QObject {
public:
    explicit LinkLabelEvents(TForm_sites* window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            guarded([this] { m_window->Label_sitesMouseMove(); }, m_window);
            break;
        case QEvent::Leave:
            guarded([this] { m_window->Label_sitesMouseLeave(); }, m_window);
            break;
        case QEvent::MouseButtonPress:
            m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            if (m_pressed && mouse->button() == Qt::LeftButton && inside)
                guarded([this] { m_window->Label_sitesClick(); }, m_window);
            m_pressed = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    TForm_sites* m_window;
    bool m_pressed = false;
};

// A site's shortcut is "<name>.url" inside the group's folder; a name that is empty or holds
// "/" would name no file there, or one somewhere else.
bool namesShortcutFile(const QString& siteName)
{
    return !siteName.isEmpty() && platform::isPlainFileName(siteName + QStringLiteral(".url"));
}

// The shortcuts written reach the disk together when the export ends, however it ends.
class SyncWhenDone {
public:
    explicit SyncWhenDone(QString folder)
        : m_folder(std::move(folder))
    {
    }
    ~SyncWhenDone()
    {
        if (m_written)
            platform::syncFileSystemOf(m_folder);
    }
    SyncWhenDone(const SyncWhenDone&) = delete;
    SyncWhenDone& operator=(const SyncWhenDone&) = delete;
    void written() { m_written = true; }

private:
    QString m_folder;
    bool m_written = false;
};

} // namespace

void TForm_sites::connectWebHandlers()
{
    Label_sites->installEventFilter(new LinkLabelEvents(this));
    connect(open, &QAction::triggered, this, [this] { guarded([this] { openClick(); }, this); });
    connect(shoucangjia, &QAction::triggered, this, [this] { guarded([this] { shoucangjiaClick(); }, this); });
}

void TForm_sites::dakai(const QString& address)
{
    if (address.isEmpty())
        return;
    const bool http = address.startsWith(QStringLiteral("http"));
    const bool ftp = address.startsWith(QStringLiteral("ftp"));
    QUrl url(http || ftp ? address : QStringLiteral("http://") + address, QUrl::TolerantMode);
    // Without a scheme ("ftp.example.org") the desktop would take the address for a local file;
    // it gets the scheme its first letters name instead.
    if (url.scheme().isEmpty())
        url = QUrl((ftp ? QStringLiteral("ftp://") : QStringLiteral("http://")) + address, QUrl::TolerantMode);
    // Hands the address over and goes on: the desktop opens it in another process, and a failure
    // there is not the program's to report.
    QDesktopServices::openUrl(url);
}

void TForm_sites::shoucangjialujing(QString& path)
{
    const QString favorites = platform::FavoritesFolder::path();
    if (!favorites.isEmpty())
        path = favorites + QLatin1Char('/');
}

void TForm_sites::Label_sitesClick()
{
    dakai(ADOTable_sites.asString(kAddress));
}

void TForm_sites::Label_sitesMouseMove()
{
    platform::ui::showLinkLook(Label_sites, true);
}

void TForm_sites::Label_sitesMouseLeave()
{
    platform::ui::showLinkLook(Label_sites, false);
}

void TForm_sites::openClick()
{
    dakai(ADOTable_sites.asString(kAddress));
}

void TForm_sites::shoucangjiaClick()
{
    // Where the export has to come back to.
    ADOTable_chshh.edit();
    ADOTable_chshh.setValue(QStringLiteral("指针"), ADOTable_sites.recNo() - 1);
    ADOTable_chshh.post();

    QString favorites;
    shoucangjialujing(favorites);
    if (favorites.isEmpty()) {
        platform::ui::MessageBoxes::information(this, QStringLiteral("找不到当前用户的主目录,网站没有添加到收藏夹!"));
        return;
    }
    // Folders are made one level at a time, and only for a group name that is one folder name:
    // anything else would lead out of the Favorites folder. A folder that could not be made shows
    // as the first shortcut that cannot be written.
    const QString group = ADOTable_fz.asString(QStringLiteral("分组"));
    const QString folder = favorites + group + QLatin1Char('/');
    const bool groupFolder = platform::isPlainFileName(group);
    QDir().mkdir(QDir::cleanPath(favorites));
    if (groupFolder)
        QDir().mkdir(QDir::cleanPath(folder));

    SyncWhenDone sync(folder);
    ADOTable_sites.first();
    // The rows are read where they stand: moving the cursor through them would redraw the grid
    // and both memos for every site.
    const int nameColumn = ADOTable_sites.columnIndex(kName);
    const int addressColumn = ADOTable_sites.columnIndex(kAddress);
    for (int row = 0; row < ADOTable_sites.recordCount(); ++row) {
        const QString address = ADOTable_sites.valueAt(row, addressColumn).toString();
        if (address.isEmpty())
            continue;
        const QString name = ADOTable_sites.valueAt(row, nameColumn).toString();
        const QString file = folder + name + QStringLiteral(".url");
        // The export stops at the first site it cannot write, with that site current.
        if (!groupFolder || !namesShortcutFile(name) || !platform::writeInternetShortcut(file, address)) {
            ADOTable_sites.setRecNo(row + 1);
            throw data::DataError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(file)));
        }
        sync.written();
    }
    ADOTable_sites.first();
    ADOTable_sites.moveBy(ADOTable_chshh.asInteger(QStringLiteral("指针")));
}

} // namespace lianxia::sites
