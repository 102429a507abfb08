/*
 * Tests a combo box bound to the settings table's 搜索字段 column. It should show the item whose text
 * equals the stored value or no item at all, and a pick from the keyboard should put the row into
 * edit state and write the item's text. The fixture gives the combo four fixed items and binds it
 * to a second table on the same data file. storeField goes through edit, setValue and post, so
 * each value reaches the combo through the table.
 */
#include "dbctrls/DBComboBox.h"

#include "ControlsFixture.h"

#include <QVBoxLayout>

namespace lianxia::test {
namespace {

using data::Table;
using dbctrls::DBComboBox;

class DBComboBoxTest : public ControlsTest {
protected:
    DBComboBoxTest()
    {
        settings.open();
        combo = new DBComboBox(window.get());
        combo->setObjectName(QStringLiteral("DBComboBox_sszd"));
        combo->setItems(
            { QStringLiteral("网站"), QStringLiteral("网址"), QStringLiteral("内容"), QStringLiteral("综合") });
        combo->setDataSource(&settingsSource);
        combo->setColumn(QStringLiteral("搜索字段"));
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(combo);
    }

    void storeField(const QString& value)
    {
        settings.edit();
        settings.setValue(QStringLiteral("搜索字段"), value);
        settings.post();
    }

    Table settings { file.connection(), QStringLiteral("初始化") };
    dbctrls::DataSource settingsSource { &settings };
    DBComboBox* combo;
};

TEST_F(DBComboBoxTest, ShowsTheEqualItemOrNothing)
{
    // Before anything is stored, the combo shows 综合, the fourth item, taken from the settings row
    // as it was opened.
    EXPECT_EQ(combo->currentText(), QStringLiteral("综合"));
    // An unknown item, an item with a leading space and an empty string all fail the exact
    // comparison. Each one leaves index -1 and empty text rather than the item shown before.
    for (const QString& value : { QStringLiteral("标题"), QStringLiteral(" 网址"), QString() }) {
        storeField(value);
        EXPECT_EQ(combo->currentIndex(), -1) << value.toStdString();
        EXPECT_EQ(combo->currentText(), QString());
    }
    storeField(QStringLiteral("网址"));
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(DBComboBoxTest, APickEditsTheRowAndWritesTheItem)
{
    showWindow();
    combo->setFocus();
    // From 内容's neighbour 综合 at index 3, Up picks index 2. The pick edits the row in memory, and
    // only the post below stores it.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(settings.state(), Table::State::Edit);
    EXPECT_EQ(settings.asString(QStringLiteral("搜索字段")), QStringLiteral("内容"));
    settings.post();
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "搜索字段" FROM "初始化")")), QStringLiteral("内容"));

    // A cancel shows the stored value again.
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(combo->currentText(), QStringLiteral("网站"));
    // Home changed only the combo and the unposted row, so the cancel brings back the stored 内容.
    settings.cancel();
    EXPECT_EQ(combo->currentText(), QStringLiteral("内容"));
}

} // namespace
} // namespace lianxia::test
