/*
 * Tests lookup combos that show the list table's 分组 name for the key stored in the bound table's
 * 分组 column, matched on the list's fz column. group binds the settings row to all groups, and
 * target binds the current site to the groups without 全部. Both are built by makeCombo in the same
 * way. The display follows the bound key and moves the list table's current record onto the
 * matching row. A pick writes the key and moves the list before clicked fires. Edits made on the
 * list refresh the names, and a pick while the bound table is closed does nothing.
 */
#include "dbctrls/DBLookupComboBox.h"

#include "ControlsFixture.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace lianxia::test {
namespace {

using data::Table;
using dbctrls::DBLookupComboBox;

// The group combo (settings row → all groups) and the move-to-group combo (current site →
// groups without 全部), as the main window binds them.
class DBLookupComboBoxTest : public ControlsTest {
protected:
    DBLookupComboBoxTest()
    {
        settings.open();
        groups.open();
        // The filter leaves target with only 工作 and 学习, two items against group's three.
        targets.setFilter(data::Filter::notEquals(QStringLiteral("分组"), QStringLiteral("全部")));
        targets.open();

        group = makeCombo(QStringLiteral("DBLookupComboBox_fz"), settingsSource, groupsSource);
        target = makeCombo(QStringLiteral("DBLookupComboBox_zhdfz"), sitesSource, targetsSource);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(group);
        layout->addWidget(target);
    }

    DBLookupComboBox* makeCombo(const QString& name, dbctrls::DataSource& data, dbctrls::DataSource& list)
    {
        auto* combo = new DBLookupComboBox(window.get());
        combo->setObjectName(name);
        combo->setDataSource(&data);
        combo->setDataColumn(QStringLiteral("分组"));
        combo->setListSource(&list);
        combo->setKeyColumn(QStringLiteral("fz"));
        combo->setListColumn(QStringLiteral("分组"));
        combo->setDropDownRows(32);
        return combo;
    }

    void setChosenGroup(int number)
    {
        // Leaves settings in edit state; each test then posts or cancels.
        settings.edit();
        settings.setValue(QStringLiteral("分组"), number);
    }

    Table settings { file.connection(), QStringLiteral("初始化") };
    Table groups { file.connection(), QStringLiteral("分组") };
    Table targets { file.connection(), QStringLiteral("分组") };
    dbctrls::DataSource settingsSource { &settings };
    dbctrls::DataSource groupsSource { &groups };
    dbctrls::DataSource targetsSource { &targets };
    DBLookupComboBox* group;
    DBLookupComboBox* target;
};

TEST_F(DBLookupComboBoxTest, ShowsTheNameOfTheKeyAndKeepsTheListOnItsRow)
{
    // The settings row starts with key 0, shown as 全部.
    EXPECT_EQ(group->text(), QStringLiteral("全部"));
    EXPECT_EQ(group->count(), 3);
    EXPECT_EQ(target->count(), 2);

    setChosenGroup(2);
    EXPECT_EQ(group->text(), QStringLiteral("学习"));
    EXPECT_EQ(groups.asInteger(QStringLiteral("fz")), 2);

    // A key that no group has shows nothing and leaves the list where it is.
    setChosenGroup(7);
    EXPECT_EQ(group->currentIndex(), -1);
    EXPECT_EQ(group->text(), QString());
    // Key 7 matches no group: the combo shows nothing, and the list stays on fz 2 from the
    // previous key.
    EXPECT_EQ(groups.asInteger(QStringLiteral("fz")), 2);

    settings.cancel();
    EXPECT_EQ(group->text(), QStringLiteral("全部"));
    // The cancel restores the stored key 0, so the list moves back to fz 0.
    EXPECT_EQ(groups.asInteger(QStringLiteral("fz")), 0);
}

TEST_F(DBLookupComboBoxTest, APickWritesTheKeyMovesTheListThenClicks)
{
    showWindow();
    int keyAtClick = -1;
    int listKeyAtClick = -1;
    Table::State stateAtClick = Table::State::Inactive;
    // The handler samples the state when clicked arrives, to show that the key is already written
    // and the list already moved by then.
    QObject::connect(group, &DBLookupComboBox::clicked, group, [&] {
        keyAtClick = settings.asInteger(QStringLiteral("分组"));
        listKeyAtClick = groups.asInteger(QStringLiteral("fz"));
        stateAtClick = settings.state();
    });
    QSignalSpy clicks(group, &DBLookupComboBox::clicked);

    group->setFocus();
    // Down from 全部 at index 0 picks 工作, key 1.
    QTest::keyClick(group, Qt::Key_Down);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(keyAtClick, 1);
    EXPECT_EQ(listKeyAtClick, 1);
    EXPECT_EQ(stateAtClick, Table::State::Edit);
    EXPECT_EQ(group->text(), QStringLiteral("工作"));

    // With the mouse from the drop-down list.
    group->showPopup();
    QAbstractItemView* list = group->view();
    // Clicks the third drop-down item, 学习 with key 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(keyAtClick, 2);
    EXPECT_EQ(listKeyAtClick, 2);

    // Opening the list and closing it picks nothing.
    QTest::mouseClick(group, Qt::LeftButton);
    QTest::keyClick(group->view(), Qt::Key_Escape);
    EXPECT_EQ(clicks.count(), 2);
    settings.post();
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "分组" FROM "初始化")")).toInt(), 2);
}

TEST_F(DBLookupComboBoxTest, AMoveOfTheBoundTableMovesTheList)
{
    // 甲站 is in group 1, shown as 工作; the next site, 乙站, is in group 2.
    EXPECT_EQ(target->text(), QStringLiteral("工作"));
    EXPECT_EQ(targets.asInteger(QStringLiteral("fz")), 1);
    sites.next();
    EXPECT_EQ(target->text(), QStringLiteral("学习"));
    EXPECT_EQ(targets.asInteger(QStringLiteral("fz")), 2);

    // So does a site moved to another group by code, and its cancel.
    sites.edit();
    sites.setValue(QStringLiteral("分组"), 1);
    EXPECT_EQ(targets.asInteger(QStringLiteral("fz")), 1);
    sites.cancel();
    // The cancel restores 乙站's stored group 2, and the list follows it.
    EXPECT_EQ(targets.asInteger(QStringLiteral("fz")), 2);
}

TEST_F(DBLookupComboBoxTest, TheListKeepsItsPlaceExceptOnReopen)
{
    setChosenGroup(2);
    settings.post();

    // Reopened, the list stands on the key's row again.
    groups.close();
    // While the list table is closed, no name can be found and the text is empty.
    EXPECT_EQ(group->text(), QString());
    groups.open();
    EXPECT_EQ(groups.asInteger(QStringLiteral("fz")), 2);
    EXPECT_EQ(group->text(), QStringLiteral("学习"));

    // Changes made on the list (as the group editor makes them) refresh the names only.
    groups.first();
    groups.edit();
    groups.setValue(QStringLiteral("分组"), QStringLiteral("所有"));
    // groups is in edit on row 0, so the new key 1 leaves the list on row 0.
    setChosenGroup(1); // never moves a list in edit state
    EXPECT_EQ(groups.currentIndex(), 0);
    settings.cancel();
    groups.post();
    EXPECT_EQ(groups.currentIndex(), 0);
    // The post keeps the list on row 0 and refreshes item 0's text to the new name.
    EXPECT_EQ(group->itemText(0), QStringLiteral("所有"));
    groups.last();
    groups.edit();
    groups.setValue(QStringLiteral("分组"), QStringLiteral("读书"));
    groups.post();
    // The last row has fz 2, the posted key, so the renamed 读书 shows at once.
    EXPECT_EQ(group->text(), QStringLiteral("读书"));
}

TEST_F(DBLookupComboBoxTest, APickWithTheBoundTableClosedWritesAndSignalsNothing)
{
    showWindow();
    settings.close();
    QSignalSpy clicks(group, &DBLookupComboBox::clicked);
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Down);
    // With settings closed, the pick writes nothing, emits no clicked, shows no box and leaves
    // index -1.
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(group->currentIndex(), -1);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace lianxia::test
