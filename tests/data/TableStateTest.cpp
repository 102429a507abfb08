/*
 * Tests the edit states of data::Table on 链匣, 分组 and 初始化. A table of start states and operations
 * runs each case on a fresh file and checks whether the call raises, plus the state, the file row
 * count and recNo afterwards. Further tests cover setAfterPost, posts that are written at once,
 * swapping group rows, defaults for empty values and empty settings, integer checks on text, edits
 * of rows deleted elsewhere, setOnNewRecord defaults, moves at the ends, and locate.
 */
#include "TestSupport.h"
#include "data/DataError.h"
#include "data/Table.h"

#include <gtest/gtest.h>

using namespace lianxia;
using State = data::Table::State;

namespace {

// The Changed variants add a setValue on 网站 after the edit or insert, so the row counts as
// modified.
enum class Start { Inactive, BrowseEmpty, Browse, Edit, EditChanged, Insert, InsertChanged };
enum class Op { Post, Cancel, Remove, Edit, Insert, SetValue, Next, Close, CheckBrowseMode };

// Both name arrays follow enum order, so a new enumerator needs a matching string at the same
// position.
const char* name(Start s)
{
    static const char* names[]
        = { "Inactive", "BrowseEmpty", "Browse", "Edit", "EditChanged", "Insert", "InsertChanged" };
    return names[static_cast<int>(s)];
}

const char* name(Op o)
{
    static const char* names[]
        = { "Post", "Cancel", "Remove", "Edit", "Insert", "SetValue", "Next", "Close", "CheckBrowseMode" };
    return names[static_cast<int>(o)];
}

// fileRows shows whether a post reached the file: an insert that posts leaves 3 rows, and one that
// is dropped leaves 2.
struct Case {
    Start start;
    Op op;
    bool raises;
    State after;
    int fileRows; // rows of 链匣 in the file afterwards (two to start with, none for BrowseEmpty)
    int recNo; // afterwards; -1 when empty or inserting
};

// (state, operation) -> result. The view starts with two rows, the first current.
const Case kCases[] = {
    { Start::Inactive, Op::Post, true, State::Inactive, 2, -1 },
    { Start::Inactive, Op::Edit, true, State::Inactive, 2, -1 },
    { Start::Inactive, Op::Next, true, State::Inactive, 2, -1 },
    { Start::BrowseEmpty, Op::Edit, false, State::Insert, 0, -1 }, // edit on an empty view begins an insert
    { Start::BrowseEmpty, Op::Remove, true, State::Browse, 0, -1 },
    { Start::BrowseEmpty, Op::Post, true, State::Browse, 0, -1 },
    { Start::Browse, Op::Post, true, State::Browse, 2, 1 }, // "Dataset not in edit or insert mode"
    { Start::Browse, Op::SetValue, true, State::Browse, 2, 1 },
    { Start::Browse, Op::Cancel, false, State::Browse, 2, 1 },
    { Start::Browse, Op::Remove, false, State::Browse, 1, 1 },
    { Start::Browse, Op::Next, false, State::Browse, 2, 2 },
    { Start::Edit, Op::Post, false, State::Browse, 2, 1 },
    { Start::EditChanged, Op::Post, false, State::Browse, 2, 1 },
    { Start::EditChanged, Op::Cancel, false, State::Browse, 2, 1 },
    { Start::EditChanged, Op::Next, false, State::Browse, 2, 2 }, // a move posts first
    { Start::EditChanged, Op::Close, false, State::Inactive, 2, -1 }, // close drops the edit
    { Start::EditChanged, Op::Remove, false, State::Browse, 1, 1 },
    { Start::Edit, Op::CheckBrowseMode, false, State::Browse, 2, 1 },
    { Start::Insert, Op::Post, false, State::Browse, 3, 1 },
    { Start::Insert, Op::Remove, false, State::Browse, 2, 1 }, // delete discards the new row
    { Start::Insert, Op::Cancel, false, State::Browse, 2, 1 },
    { Start::Insert, Op::Next, false, State::Browse, 2, 2 }, // an untouched new row is dropped
    { Start::Insert, Op::Edit, false, State::Insert, 2, -1 },
    { Start::InsertChanged, Op::CheckBrowseMode, false, State::Browse, 3, 1 },
    { Start::InsertChanged, Op::Insert, false, State::Insert, 3, -1 }, // posts, then a new row
    { Start::InsertChanged, Op::Close, false, State::Inactive, 2, -1 },
};

} // namespace

TEST(TableStates, EachOperationInEachStateGivesItsResult)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(name(c.start)) + " / " + name(c.op));
        // Each case gets its own fixture, so no case sees another case's writes.
        test::DataFileFixture fixture;
        if (c.start != Start::BrowseEmpty) {
            fixture.addSite(QStringLiteral("甲"), {}, {}, 1);
            fixture.addSite(QStringLiteral("乙"), {}, {}, 1);
        }
        data::Table sites(fixture.connection(), QStringLiteral("链匣"));
        // Only Inactive leaves the table closed; every other start opens it with the first row
        // current.
        if (c.start != Start::Inactive)
            sites.open();
        switch (c.start) {
        case Start::Edit:
        case Start::EditChanged:
            sites.edit();
            break;
        case Start::Insert:
        case Start::InsertChanged:
            sites.insert();
            break;
        default:
            break;
        }
        // An untouched new row is dropped by a move, while a changed one is posted by a move, by
        // checkBrowseMode or by a further insert.
        if (c.start == Start::EditChanged || c.start == Start::InsertChanged)
            sites.setValue(QStringLiteral("网站"), QStringLiteral("改"));

        bool raised = false;
        try {
            switch (c.op) {
            case Op::Post:
                sites.post();
                break;
            case Op::Cancel:
                sites.cancel();
                break;
            case Op::Remove:
                sites.remove();
                break;
            case Op::Edit:
                sites.edit();
                break;
            case Op::Insert:
                sites.insert();
                break;
            case Op::SetValue:
                sites.setValue(QStringLiteral("网站"), QStringLiteral("x"));
                break;
            case Op::Next:
                sites.next();
                break;
            case Op::Close:
                sites.close();
                break;
            case Op::CheckBrowseMode:
                sites.checkBrowseMode();
                break;
            }
        } catch (const data::DataError& error) {
            raised = true;
            // Only post and setValue have their message text checked; the other cases that raise
            // only need to raise.
            if (c.op == Op::Post || c.op == Op::SetValue) {
                EXPECT_EQ(error.message(), QStringLiteral("Dataset not in edit or insert mode"));
            }
        }
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(sites.state(), c.after);
        EXPECT_EQ(fixture.fileCount(QStringLiteral("链匣")), c.fileRows);
        // recNo reads -1 while the table is inactive, while the view is empty and while inserting.
        EXPECT_EQ(sites.recNo(), c.recNo);
    }
}

TEST(TableStates, AfterPostRunsInBrowseStateAndMayReopenTheTable)
{
    test::DataFileFixture fixture;
    for (const char* n : { "甲", "乙", "丙" })
        fixture.addSite(QString::fromUtf8(n), {}, {}, 1);
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    int calls = 0;
    // The handler runs after the post, with the table back in Browse, so it may close and reopen
    // the table.
    sites.setAfterPost([&] {
        ++calls;
        EXPECT_EQ(sites.state(), State::Browse);
        const int row = sites.recNo();
        sites.close();
        sites.open();
        // After the reopen the first row is current, so moveBy(row - 1) returns to the posted row;
        // with recNo 2, it moves by 1.
        sites.moveBy(row - 1);
    });
    // next makes 乙 current, at recNo 2, before the edit.
    sites.next();
    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("新"));
    sites.post();
    EXPECT_EQ(calls, 1);
    // The reopen inside the handler still ends on the posted row, and the new 内容 shows after the
    // reopen.
    EXPECT_EQ(sites.recNo(), 2);
    EXPECT_EQ(sites.asString(QStringLiteral("内容")), QStringLiteral("新"));

    // A post made on the way to another row, and by a new filter, runs it too.
    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("再"));
    // next both posts the edit, so calls reaches 2, and moves, so the table ends on the third row.
    sites.next();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sites.recNo(), 3);
}

TEST(TableStates, PostsReachTheFileAtOnceAndEqualRowsStayApart)
{
    test::DataFileFixture fixture;
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    for (int i = 0; i < 2; ++i) {
        sites.append();
        sites.setValue(QStringLiteral("分组"), 5);
        sites.setValue(QStringLiteral("网站"), QStringLiteral("网站"));
        sites.post();
    }
    // fileCount reads the file, so a count of 2 shows each post was written at once and the two
    // equal rows stayed separate.
    EXPECT_EQ(fixture.fileCount(QStringLiteral("链匣")), 2);
    sites.first();
    sites.edit();
    sites.setValue(QStringLiteral("网站"), QStringLiteral("改名"));
    sites.post();
    // Only the first row by id is renamed, so a row is updated as that row, not by matching its
    // values; the concatenation reads 改名|网站.
    EXPECT_EQ(
        fixture.fileValue(QStringLiteral(R"(SELECT group_concat("网站", '|') FROM "链匣" ORDER BY "id")")).toString(),
        QStringLiteral("改名|网站"));
}

TEST(TableStates, NewGroupsComeLastAndSwappedContentsKeepTheirPlaces)
{
    test::DataFileFixture fixture;
    // The appended row carries fz 2 and 分组 分组.
    fixture.addGroup(1, QStringLiteral("工作"));
    data::Table groups(fixture.connection(), QStringLiteral("分组"));
    groups.open();
    groups.append();
    groups.setValue(QStringLiteral("fz"), 2);
    groups.setValue(QStringLiteral("分组"), QStringLiteral("分组"));
    groups.post();
    // A move exchanges the contents of two rows; between the posts both rows are equal.
    groups.first();
    // After this post the first two rows are equal; the next post completes the swap.
    groups.edit();
    groups.setValue(QStringLiteral("fz"), 1);
    groups.setValue(QStringLiteral("分组"), QStringLiteral("工作"));
    groups.post();
    groups.next();
    groups.edit();
    groups.setValue(QStringLiteral("fz"), 0);
    groups.setValue(QStringLiteral("分组"), QStringLiteral("全部"));
    groups.post();
    groups.close();
    // After the reopen the swapped contents sit in their rows' places and the appended 分组2 is
    // still last, so the order is not by fz: 1, 0, 2.
    groups.open();
    QStringList order;
    // This is the usual loop: first, then next until eof.
    for (groups.first(); !groups.eof(); groups.next())
        order << groups.asString(QStringLiteral("分组")) + QString::number(groups.asInteger(QStringLiteral("fz")));
    EXPECT_EQ(order, (QStringList { QStringLiteral("工作1"), QStringLiteral("全部0"), QStringLiteral("分组2") }));
}

TEST(TableStates, EmptySettingsReadAsDefaultsAndTheFirstPostCreatesTheRow)
{
    test::DataFileFixture fixture;
    // Removing every 初始化 row makes the table open empty.
    fixture.connection().execute(QStringLiteral(R"(DELETE FROM "初始化")"));
    data::Table settings(fixture.connection(), QStringLiteral("初始化"));
    settings.open();
    // With no row, each getter returns its type's default instead of raising; only an unknown
    // column raises.
    EXPECT_EQ(settings.asInteger(QStringLiteral("W")), 0);
    EXPECT_EQ(settings.asString(QStringLiteral("Name")), QString());
    EXPECT_FALSE(settings.asBoolean(QStringLiteral("最前面")));
    EXPECT_THROW(settings.asString(QStringLiteral("没有这列")), data::DataError);
    // An edit on an empty view begins an insert, so this post creates the settings row.
    settings.edit();
    settings.setValue(QStringLiteral("W"), 500);
    settings.post();
    EXPECT_EQ(fixture.fileValue(QStringLiteral(R"(SELECT "W" FROM "初始化")")).toInt(), 500);
}

TEST(TableStates, EmptyValuesReadAsZeroEmptyOrFalseAndTextIsCheckedForIntegers)
{
    test::DataFileFixture fixture;
    // The getters below treat this row's values as empty: 0, an empty string and false.
    fixture.connection().execute(QStringLiteral(R"(INSERT INTO "链匣" DEFAULT VALUES)"));
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    EXPECT_EQ(sites.asInteger(QStringLiteral("分组")), 0);
    EXPECT_EQ(sites.asString(QStringLiteral("网站")), QString());
    EXPECT_FALSE(sites.asBoolean(QStringLiteral("筛选")));
    sites.edit();
    // Text given to the integer column 分组 must parse as an integer: abc raises, while " 12 " is
    // taken as 12 with the spaces ignored.
    EXPECT_THROW(sites.setValue(QStringLiteral("分组"), QStringLiteral("abc")), data::DataError);
    sites.setValue(QStringLiteral("分组"), QStringLiteral(" 12 "));
    sites.setValue(QStringLiteral("筛选"), true);
    sites.post();
    EXPECT_EQ(sites.asInteger(QStringLiteral("分组")), 12);
    EXPECT_TRUE(sites.asBoolean(QStringLiteral("筛选")));
}

TEST(TableStates, EditOfARowDeletedElsewhereRaisesAndKeepsTheEdit)
{
    test::DataFileFixture fixture;
    fixture.addSite(QStringLiteral("甲"), {}, {}, 1);
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    // The row is deleted through the connection while the open table still shows it.
    fixture.connection().execute(QStringLiteral(R"(DELETE FROM "链匣")"));
    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("新"));
    // The post finds no row to update and raises; the table stays in Edit with its change, and
    // nothing returns to the file.
    EXPECT_THROW(sites.post(), data::DataError);
    EXPECT_EQ(sites.state(), State::Edit);
    EXPECT_EQ(fixture.fileCount(QStringLiteral("链匣")), 0);
}

TEST(TableStates, NewRecordDefaultsAreStoredButAnUntouchedRowIsStillDropped)
{
    test::DataFileFixture fixture;
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    // The handler sets 分组 on each new row before any user change, and its setValue does not mark
    // the row modified.
    sites.setOnNewRecord([&] { sites.setValue(QStringLiteral("分组"), 7); });
    sites.open();
    sites.append();
    EXPECT_EQ(sites.asInteger(QStringLiteral("分组")), 7);
    EXPECT_FALSE(sites.isModified());
    // checkBrowseMode drops the row because it is untouched, even though the default was set.
    sites.checkBrowseMode();
    EXPECT_EQ(fixture.fileCount(QStringLiteral("链匣")), 0);

    sites.append();
    sites.setValue(QStringLiteral("网站"), QStringLiteral("新站"));
    sites.post();
    // Once a real change is posted, the default 7 is stored with it.
    EXPECT_EQ(fixture.fileValue(QStringLiteral(R"(SELECT "分组" FROM "链匣")")).toInt(), 7);
}

TEST(TableStates, MovesStopAtTheEndsAndTheUsualLoopVisitsEachRowOnce)
{
    test::DataFileFixture fixture;
    for (int i = 0; i < 5; ++i)
        fixture.addSite(QString::number(i), {}, {}, 1);
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    QStringList seen;
    for (sites.first(); !sites.eof(); sites.next())
        seen << sites.asString(QStringLiteral("网站"));
    EXPECT_EQ(seen.join(QString()), QStringLiteral("01234"));
    // A next on the last row sets eof and keeps that row current at recNo 5.
    EXPECT_EQ(sites.recNo(), 5);
    sites.first();
    // moveBy stops at the ends: +100 from row 1 lands on 5 with eof set, and -100 lands on 1 with
    // bof set.
    sites.moveBy(100);
    EXPECT_EQ(sites.recNo(), 5);
    EXPECT_TRUE(sites.eof());
    sites.moveBy(-2);
    EXPECT_EQ(sites.recNo(), 3);
    sites.moveBy(-100);
    EXPECT_EQ(sites.recNo(), 1);
    EXPECT_TRUE(sites.bof());
    // insert adds a sixth row to the view, and recNo reads -1 while inserting.
    sites.insert();
    EXPECT_EQ(sites.recNo(), -1);
    EXPECT_EQ(sites.recordCount(), 6);
    // Locating leaves the untouched new row first, then finds the row.
    EXPECT_TRUE(sites.locate(QStringLiteral("网站"), QStringLiteral("3")));
    // With the blank row dropped, the count is back to 5 and 3 is the fourth of 0 to 4, so recNo
    // is 4.
    EXPECT_EQ(sites.recNo(), 4);
    EXPECT_EQ(sites.recordCount(), 5);
    // Every row is in group 1, so matching 分组 finds the first row.
    EXPECT_TRUE(sites.locate(QStringLiteral("分组"), 1));
    EXPECT_EQ(sites.recNo(), 1);
    // A failed locate leaves the current row where it was.
    EXPECT_FALSE(sites.locate(QStringLiteral("网站"), QStringLiteral("9")));
    EXPECT_EQ(sites.recNo(), 1);
}
