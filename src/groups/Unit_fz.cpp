#include "groups/Unit_fz.h"

#include "data/Table.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DataSource.h"
#include "groups/GroupNumbers.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"

#include <QPushButton>

namespace lianxia::groups {

using data::Table;
using platform::ui::designFont;
using platform::ui::guarded;

namespace {

const QString kNumber = QStringLiteral("fz");
const QString kName = QStringLiteral("分组");
const QString kAllGroups = QStringLiteral("全部");

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(designFont(QStringLiteral("宋体"), -12));
    // The dialog has no default button: Enter in the grid must not add or delete a group.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TForm_fz::TForm_fz(Table& ADOTable_fz, Table& ADOTable_zhdfz, dbctrls::DataSource* DataSource_fz, QWidget* parent)
    : QDialog(parent)
    , m_ADOTable_fz(ADOTable_fz)
    , m_ADOTable_zhdfz(ADOTable_zhdfz)
{
    setObjectName(QStringLiteral("Form_fz"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog frame with a system menu and a close box, nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("分组"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), -11));
    setFixedSize(205, 323);
    createControls();
    DBGrid_fz->setDataSource(DataSource_fz);
    connectHandlers();
    DataSetPostUpdate();

    if (parent) {
        QRect area(QPoint(), size());
        area.moveCenter(parent->window()->geometry().center());
        setGeometry(area);
    }
}

void TForm_fz::createControls()
{
    DBGrid_fz = new dbctrls::DBGrid(this);
    DBGrid_fz->setObjectName(QStringLiteral("DBGrid_fz"));
    DBGrid_fz->setGeometry(1, 1, 113, 321);
    DBGrid_fz->setFont(designFont(QStringLiteral("宋体"), -12));
    DBGrid_fz->setTitleFont(designFont(QStringLiteral("MS Sans Serif"), -11));
    DBGrid_fz->setColumns({ { kName, kName, 78 } });

    Button_zj = makeButton(this, "Button_zj", QStringLiteral("增加"), { 122, 8, 75, 25 });
    Button_shch = makeButton(this, "Button_shch", QStringLiteral("删除"), { 122, 36, 75, 25 });
    Button_sy = makeButton(this, "Button_sy", QStringLiteral("上移"), { 122, 63, 75, 25 });
    Button_xy = makeButton(this, "Button_xy", QStringLiteral("下移"), { 122, 91, 75, 25 });
    Button_bc = makeButton(this, "Button_bc", QStringLiteral("保存"), { 121, 119, 75, 25 });
    Button_fh = makeButton(this, "Button_fh", QStringLiteral("返回"), { 121, 147, 75, 25 });

    const QList<QWidget*> order { DBGrid_fz, Button_zj, Button_shch, Button_sy, Button_xy, Button_bc, Button_fh };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    DBGrid_fz->setFocus();
}

void TForm_fz::connectHandlers()
{
    connect(Button_zj, &QPushButton::clicked, this, [this] { guarded([this] { Button_zjClick(); }, this); });
    connect(Button_shch, &QPushButton::clicked, this, [this] { guarded([this] { Button_shchClick(); }, this); });
    connect(Button_sy, &QPushButton::clicked, this, [this] { guarded([this] { Button_syClick(); }, this); });
    connect(Button_xy, &QPushButton::clicked, this, [this] { guarded([this] { Button_xyClick(); }, this); });
    connect(Button_bc, &QPushButton::clicked, this, [this] { guarded([this] { DataSetPostExecute(); }, this); });
    connect(Button_fh, &QPushButton::clicked, this, [this] { guarded([this] { Button_fhClick(); }, this); });
    if (dbctrls::DataSource* source = DBGrid_fz->dataSource())
        connect(source, &dbctrls::DataSource::changed, this, [this] { DataSetPostUpdate(); });
}

bool TForm_fz::num()
{
    std::vector<int> taken;
    m_ADOTable_fz.first();
    while (!m_ADOTable_fz.eof()) {
        taken.push_back(m_ADOTable_fz.asInteger(kNumber));
        m_ADOTable_fz.next();
    }
    const std::optional<int> free = smallestFreeGroupNumber(taken);
    if (free)
        xinfz = *free;
    return free.has_value();
}

void TForm_fz::Button_zjClick()
{
    // Giving a number twice would merge two groups: their sites could no longer be told apart.
    if (!num()) {
        platform::ui::MessageBoxes::information(this, QStringLiteral("分组已达256个,不能再增加!请先删除不用的分组."));
        return;
    }
    m_ADOTable_fz.append();
    m_ADOTable_fz.setValue(kName, QStringLiteral("分组"));
    m_ADOTable_fz.setValue(kNumber, xinfz);
    m_ADOTable_fz.post();
}

void TForm_fz::Button_shchClick()
{
    if (m_ADOTable_fz.recordCount() == 0)
        return;
    if (m_ADOTable_fz.state() == Table::State::Insert) {
        // A new row is not in the file yet: deleting it drops it.
        if (m_ADOTable_fz.asString(kName) != kAllGroups)
            m_ADOTable_fz.remove();
        return;
    }
    // The row goes as it is stored, so its stored name decides: a name typed over "全部" and not
    // posted must not let "全部" be deleted. The typed name would go with the row anyway.
    m_ADOTable_fz.cancel();
    if (m_ADOTable_fz.asString(kName) == kAllGroups)
        return;
    m_ADOTable_fz.remove();
}

void TForm_fz::Button_syClick()
{
    // A name typed in the grid is posted first, so that it moves with its group.
    m_ADOTable_fz.checkBrowseMode();
    if (m_ADOTable_fz.recordCount() == 0 || m_ADOTable_fz.recNo() == 1)
        return;
    exchangeWithPrevious();
}

void TForm_fz::Button_xyClick()
{
    m_ADOTable_fz.checkBrowseMode();
    if (m_ADOTable_fz.recordCount() == 0 || m_ADOTable_fz.recNo() == m_ADOTable_fz.recordCount())
        return;
    m_ADOTable_fz.next();
    exchangeWithPrevious();
    m_ADOTable_fz.next();
}

void TForm_fz::exchangeWithPrevious()
{
    Table& table = m_ADOTable_fz;
    const int numberA = table.asInteger(kNumber);
    const QString nameA = table.asString(kName);
    table.prior();
    const int numberB = table.asInteger(kNumber);
    const QString nameB = table.asString(kName);

    table.edit();
    table.setValue(kNumber, numberA);
    table.setValue(kName, nameA);
    table.post();
    table.next();
    table.edit();
    table.setValue(kNumber, numberB);
    table.setValue(kName, nameB);
    table.post();
    table.prior();
}

void TForm_fz::DataSetPostUpdate()
{
    const dbctrls::DataSource* source = DBGrid_fz->dataSource();
    Button_bc->setEnabled(source && source->isActive() && source->table()->isEditing());
}

void TForm_fz::DataSetPostExecute()
{
    const dbctrls::DataSource* source = DBGrid_fz->dataSource();
    if (source && source->isActive() && source->table()->isEditing())
        source->table()->post();
}

void TForm_fz::Button_fhClick()
{
    close();
}

// Every way of closing (返回, the close box, Esc, close() by code) ends here.
void TForm_fz::done(int result)
{
    guarded([this] { FormClose(); }, this);
    QDialog::done(result);
}

void TForm_fz::FormClose()
{
    // Reading the groups again shows the main window's combos the new names and order. A table
    // does not post when it closes, so a name typed and not posted is dropped here.
    m_ADOTable_fz.close();
    m_ADOTable_fz.open();
    m_ADOTable_zhdfz.close();
    m_ADOTable_zhdfz.open();
}

} // namespace lianxia::groups
