/*
 * Builds the main sites window. The constructor first wraps each table in a data source, then
 * places the data-bound combos, grid, edit and memos at their designed coordinates and binds them
 * to those sources, then sets the tab order. Resize and close run FormResize and FormClose through
 * guarded, and a close whose save does not finish is refused. An application-wide event filter
 * keeps Ctrl+S and Ctrl+A for the window's shortcuts. New site rows take the group that the sites
 * view is filtered to.
 */
#include "sites/Unit_sites.h"

#include "dbctrls/DBComboBox.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"
#include "dbctrls/DataSource.h"
#include "platform/DataFileKey.h"
#include "platform/DataFilePath.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Place.h"
#include "sites/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lianxia::sites {

using platform::ui::designFont;
using platform::ui::place;

namespace {

const QString kSong = QStringLiteral("宋体");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Labels get a fixed black window text, so they start at rest; their default geometry is only
// where they start.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = place<QLabel>(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    label->setText(text);
    label->setFont(designFont(kSong, -13));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Every push button shares one font; the hint becomes its tooltip, and an empty hint leaves no
// tooltip.
QPushButton* makeButton(
    QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QString& hint = {})
{
    auto* button = place<QPushButton>(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    button->setText(text);
    button->setFont(designFont(kSong, -12));
    button->setToolTip(hint);
    // Keeps a focused button from becoming the default button that Return would press.
    button->setAutoDefault(false);
    return button;
}

} // namespace

DataFileLocation DataFileLocation::besideExecutable()
{
    return { platform::dataFilePath(), platform::dataFileKey() };
}

TForm_sites::TForm_sites(DataFileLocation location, QWidget* parent)
    : QWidget(parent)
    , m_location(std::move(location))
{
    setObjectName(QStringLiteral("Form_sites"));
    setWindowTitle(QStringLiteral("链匣"));
    setFont(designFont(kSansSerif, -11));
    // With autofill on and the button role set, the whole client area is painted in the button
    // colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The data sources must exist before createControls, which binds every data control to these
    // pointers; the tab order needs the controls.
    createDataComponents();
    createControls();
    createMenus();
    setTabOrder();
    connectHandlers();
    // The designed client area; the saved bounds replace it when the state is restored.
    move(192, 108);
    resize(clientSize({ 878, 612 }));
    setMinimumSize(clientSize({ 418, 231 }));
    // The filter sees events for every widget in the application; eventFilter narrows it to
    // widgets in this window.
    qApp->installEventFilter(this);
}

// The tables are members, destroyed after this body but before the QWidget base deletes its
// children, so without this loop the controls would outlive their tables.
TForm_sites::~TForm_sites()
{
    // The controls go first, while the tables they are bound to still exist.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm_sites::createDataComponents()
{
    // The move-to combo lists every group except the row named "全部", so a site cannot be moved
    // there.
    ADOTable_zhdfz.setFilter(data::Filter::notEquals(QStringLiteral("分组"), QStringLiteral("全部")));
    DataSource_yhb = new dbctrls::DataSource(&ADOTable_yhb, this);
    DataSource_chshh = new dbctrls::DataSource(&ADOTable_chshh, this);
    DataSource_sites = new dbctrls::DataSource(&ADOTable_sites, this);
    DataSource_fz = new dbctrls::DataSource(&ADOTable_fz, this);
    DataSource_zhdfz = new dbctrls::DataSource(&ADOTable_zhdfz, this);
    DataSource_yhb->setObjectName(QStringLiteral("DataSource_yhb"));
    DataSource_chshh->setObjectName(QStringLiteral("DataSource_chshh"));
    DataSource_sites->setObjectName(QStringLiteral("DataSource_sites"));
    DataSource_fz->setObjectName(QStringLiteral("DataSource_fz"));
    DataSource_zhdfz->setObjectName(QStringLiteral("DataSource_zhdfz"));
    // The table calls this for each new row it creates, whichever button or key started the row.
    ADOTable_sites.setOnNewRecord([this] { giveNewSiteItsGroup(); });
}

void TForm_sites::createControls()
{
    Label_fz = makeLabel(this, "Label_fz", QStringLiteral("分组"), { 7, 8, 26, 13 });
    // adjustSize runs after the text and font are set, so the width follows the text; the designed
    // 26 is only a starting width.
    Label_fz->adjustSize(); // it sizes itself to its text

    DBLookupComboBox_fz = place<dbctrls::DBLookupComboBox>(this, "DBLookupComboBox_fz", 34, 5, 92, 20);
    DBLookupComboBox_fz->setFont(designFont(kSong, -12));
    DBLookupComboBox_fz->setDataSource(DataSource_chshh);
    DBLookupComboBox_fz->setDataColumn(QStringLiteral("分组"));
    DBLookupComboBox_fz->setListSource(DataSource_fz);
    DBLookupComboBox_fz->setKeyColumn(QStringLiteral("fz"));
    DBLookupComboBox_fz->setListColumn(QStringLiteral("分组"));
    // Both lookup combos pair the group key column "fz" with the shown column "分组"; they differ in
    // list source and bound row.
    DBLookupComboBox_fz->setDropDownRows(32);

    Button_zj = makeButton(this, "Button_zj", QStringLiteral("增加"), { 130, 3, 46, 23 });
    Button_shch = makeButton(this, "Button_shch", QStringLiteral("删除"), { 177, 3, 46, 23 });
    Button_bc = makeButton(this, "Button_bc", QStringLiteral("保存"), { 224, 3, 46, 23 });

    CheckBox_hh = place<QCheckBox>(this, "CheckBox_hh", 418, 7, 70, 13);
    CheckBox_hh->setText(QStringLiteral("自动换行"));
    CheckBox_hh->setToolTip(QStringLiteral("自动换行"));
    CheckBox_hh->setChecked(true);
    CheckBox_qm = place<QCheckBox>(this, "CheckBox_qm", 491, 7, 58, 13);
    CheckBox_qm->setText(QStringLiteral("最前面"));
    CheckBox_qm->setToolTip(QStringLiteral("窗口保持最前面"));
    for (QCheckBox* box : { CheckBox_hh, CheckBox_qm })
        box->setFont(designFont(kSong, -12));

    Button_fz = makeButton(this, "Button_fz", QStringLiteral("分组"), { 554, 3, 43, 23 }, QStringLiteral("设置分组"));
    Button_zt = makeButton(this, "Button_zt", QStringLiteral("字体"), { 598, 3, 43, 23 }, QStringLiteral("设置字体"));
    Button_ys
        = makeButton(this, "Button_ys", QStringLiteral("压缩"), { 642, 3, 43, 23 }, QStringLiteral("压缩数据文件"));
    Button_yh = makeButton(this, "Button_yh", QStringLiteral("用户"), { 686, 3, 43, 23 }, QStringLiteral("修改用户名"));
    Button_mm = makeButton(this, "Button_mm", QStringLiteral("密码"), { 730, 3, 43, 23 }, QStringLiteral("修改密码"));
    Button_gy = makeButton(this, "Button_gy", QStringLiteral("关于"), { 774, 3, 43, 23 }, QStringLiteral("关于 链匣"));
    Button_tch = makeButton(this, "Button_tch", QStringLiteral("退出"), { 818, 3, 43, 23 }, QStringLiteral("退出系统"));

    DBGrid_bg = place<dbctrls::DBGrid>(this, "DBGrid_bg", 1, 29, 350, 550);
    DBGrid_bg->setFont(designFont(kSong, -12));
    DBGrid_bg->setTitleFont(designFont(kSansSerif, -11));
    DBGrid_bg->setDataSource(DataSource_sites);
    // A single column shows the site name.
    DBGrid_bg->setColumns({ { QStringLiteral("网站"), QStringLiteral("网站"), 251 } });

    Label_zd = makeLabel(this, "Label_zd", QStringLiteral("转到"), { 362, 31, 30, 13 });
    Label_zd->setToolTip(QStringLiteral("移动当前记录到"));
    DBLookupComboBox_zhdfz = place<dbctrls::DBLookupComboBox>(this, "DBLookupComboBox_zhdfz", 526, 28, 92, 20);
    DBLookupComboBox_zhdfz->setFont(designFont(kSong, -12));
    DBLookupComboBox_zhdfz->setDataSource(DataSource_sites);
    DBLookupComboBox_zhdfz->setDataColumn(QStringLiteral("分组"));
    DBLookupComboBox_zhdfz->setListSource(DataSource_zhdfz);
    DBLookupComboBox_zhdfz->setKeyColumn(QStringLiteral("fz"));
    DBLookupComboBox_zhdfz->setListColumn(QStringLiteral("分组"));
    DBLookupComboBox_zhdfz->setDropDownRows(32);

    Label_ss = makeLabel(this, "Label_ss", QStringLiteral("搜索"), { 627, 32, 26, 13 });
    Label_ss->adjustSize();
    DBComboBox_sszd = place<dbctrls::DBComboBox>(this, "DBComboBox_sszd", 657, 27, 49, 20);
    DBComboBox_sszd->setFont(designFont(kSong, -12));
    DBComboBox_sszd->setItems(
        { QStringLiteral("网站"), QStringLiteral("网址"), QStringLiteral("内容"), QStringLiteral("综合") });
    DBComboBox_sszd->setDropDownRows(32);
    DBComboBox_sszd->setDataSource(DataSource_chshh);
    DBComboBox_sszd->setColumn(QStringLiteral("搜索字段"));

    Label_bh = makeLabel(this, "Label_bh", QStringLiteral("包含"), { 737, 32, 26, 13 });
    Label_bh->adjustSize();
    DBEdit_ssnr = place<dbctrls::DBEdit>(this, "DBEdit_ssnr", 766, 28, 96, 21);
    DBEdit_ssnr->setDataSource(DataSource_chshh);
    DBEdit_ssnr->setColumn(QStringLiteral("搜索内容"));

    Label_sites = makeLabel(this, "Label_sites", QStringLiteral("网址"), { 364, 55, 30, 13 });
    // The pointing-hand cursor is the only hint on this label; its link look is set elsewhere.
    Label_sites->setCursor(Qt::PointingHandCursor);

    DBMemo_nr = place<dbctrls::DBMemo>(this, "DBMemo_nr", 357, 76, 507, 503);
    DBMemo_nr->setDataSource(DataSource_sites);
    DBMemo_nr->setColumn(QStringLiteral("内容"));
    DBMemo_nr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The notes memo always shows a vertical bar and never a horizontal one.
    DBMemo_nr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    DBMemo_sites = place<dbctrls::DBMemo>(this, "DBMemo_sites", 395, 51, 473, 21);
    DBMemo_sites->setDataSource(DataSource_sites);
    DBMemo_sites->setColumn(QStringLiteral("网址"));
    DBMemo_sites->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBMemo_sites->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The address memo acts as one line, 21 pixels high, with no wrapping and no scroll bars.
    DBMemo_sites->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Both memos use Song at 14 pixels with black text, the designed memo font.
    for (dbctrls::DBMemo* memo : { DBMemo_nr, DBMemo_sites }) {
        memo->setFont(designFont(kSong, -14));
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Text, Qt::black);
        memo->setPalette(palette);
    }
}

void TForm_sites::setTabOrder()
{
    const QList<QWidget*> order { DBLookupComboBox_fz, Button_zj, Button_shch, Button_bc, CheckBox_hh, CheckBox_qm,
        Button_fz, Button_zt, Button_ys, Button_yh, Button_mm, Button_gy, Button_tch, DBGrid_bg, DBLookupComboBox_zhdfz,
        DBComboBox_sszd, DBEdit_ssnr, DBMemo_nr, DBMemo_sites };
    // Each adjacent pair is linked, so the 19 widgets get 18 links; the labels are left out of the
    // tab chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void TForm_sites::giveNewSiteItsGroup()
{
    // A site typed into a group's list belongs to that group, whichever way the row began.
    const data::Filter& view = ADOTable_sites.filter();
    // Only an Equals filter on "分组" sets the group. Example: a view filtered to group 3 writes 3
    // into the new row; a NotEquals filter or a filter on another column leaves the row untouched.
    if (view.kind() == data::Filter::Kind::Equals && view.column() == QStringLiteral("分组"))
        ADOTable_sites.setValue(QStringLiteral("分组"), view.number());
}

void TForm_sites::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Without a window manager nothing else holds the smallest size.
    if (width() < minimumWidth() || height() < minimumHeight()) {
        // Returning here means FormResize never lays out a client area below the minimum; the
        // enlarged size is laid out when its own resize event arrives.
        resize(size().expandedTo(minimumSize()));
        return;
    }
    platform::ui::guarded([this] { FormResize(); }, this);
}

void TForm_sites::closeEvent(QCloseEvent* event)
{
    // A failed save stops the close: the window stays open and the error is shown.
    bool saved = false;
    // saved turns true only if FormClose returns normally, so a failure inside guarded leaves it
    // false and the close event is ignored.
    platform::ui::guarded(
        [&] {
            FormClose();
            saved = true;
        },
        this);
    if (saved)
        event->accept();
    else
        event->ignore();
}

bool TForm_sites::eventFilter(QObject* watched, QEvent* event)
{
    // The window's two shortcuts come before any control's own use of the keys, so Ctrl+A in the
    // search edit still selects the notes.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Swallowing the override without accepting it means the focused widget cannot claim the
        // keys, so they reach the window's shortcuts. Only these exact combinations are caught:
        // Ctrl+Shift+S still goes to the widget.
        if (pressed == QKeySequence(Qt::CTRL | Qt::Key_S) || pressed == QKeySequence(Qt::CTRL | Qt::Key_A))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lianxia::sites
