/*
 * Runs a data::Table over 链匣 through 600 seeded random steps and mirrors each step on Model. The
 * steps are appends and inserts, edits that post, cancel or post by moving, deletes, moves, group
 * filters, name sorts, reopens and dropped blank rows. Row values and recNo are compared after
 * each step. At the end a freshly opened table must hold Model's rows in table order. Model keeps
 * the rows by seq, a view of seq values and a zero-based pos, and recNo is pos + 1.
 */
#include "TestSupport.h"
#include "data/Table.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lianxia;

// Random operation sequences run on the table component and on a plain model of what it must do;
// after each step both must show the same view, the same current row and the same state.
namespace {

struct ModelRow {
    int seq; // order of the row in the table
    QString name;
    int group;
};

// rows stays in table order. view lists the seq of each row that passes filterGroup, ordered by
// sort, and pos indexes view.
class Model {
public:
    std::vector<ModelRow> rows;
    std::vector<int> view; // seq values
    int pos = 0;
    int filterGroup = -1; // -1: no filter
    int sort = 0; // 0 none, 1 ascending, -1 descending
    int nextSeq = 0;

    // The seq must be present in rows; there is no not-found case.
    ModelRow& row(int seq)
    {
        return *std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.seq == seq; });
    }

    void sortView()
    {
        std::stable_sort(view.begin(), view.end(), [&](int a, int b) {
            const QString& x = row(a).name;
            const QString& y = row(b).name;
            // The unsorted case and ties both fall back to seq, so they follow table order; two
            // rows named a05 with seq 3 and 7 always come 3, then 7.
            if (sort == 0 || x == y)
                return a < b;
            return sort > 0 ? x < y : x > y;
        });
    }

    // Refilters the rows in table order, reapplies the sort and makes the first row current, which
    // is what the table shows after a new filter or a reopen.
    void rebuild()
    {
        view.clear();
        for (const ModelRow& r : rows) {
            if (filterGroup < 0 || r.group == filterGroup)
                view.push_back(r.seq);
        }
        sortView();
        pos = 0;
    }

    // Keeps pos inside the view; an empty view pins it to 0, which expectSame turns into recNo -1.
    void clampPos() { pos = view.empty() ? 0 : std::clamp(pos, 0, static_cast<int>(view.size()) - 1); }
};

// A name is a, b or c followed by a two-digit number from 00 to 19, such as b07; the 60 possible
// names repeat often, which exercises the ordering of ties.
QString randomName(QRandomGenerator& random)
{
    return QString(QChar(u'a' + random.bounded(3)))
        + QStringLiteral("%1").arg(random.bounded(20), 2, 10, QLatin1Char('0'));
}

void expectSame(data::Table& table, Model& model, int step)
{
    SCOPED_TRACE(step);
    // The count is checked first, so the loop below can index model.view up to recordCount.
    ASSERT_EQ(table.recordCount(), static_cast<int>(model.view.size()));
    const int nameColumn = table.columnIndex(QStringLiteral("网站"));
    const int groupColumn = table.columnIndex(QStringLiteral("分组"));
    for (int i = 0; i < table.recordCount(); ++i) {
        const ModelRow& r = model.row(model.view[static_cast<size_t>(i)]);
        ASSERT_EQ(table.valueAt(i, nameColumn).toString(), r.name) << "row " << i;
        ASSERT_EQ(table.valueAt(i, groupColumn).toInt(), r.group) << "row " << i;
    }
    // recNo is 1-based and reads -1 on an empty view.
    ASSERT_EQ(table.recNo(), model.view.empty() ? -1 : model.pos + 1);
}

} // namespace

TEST(TableDifferential, RandomOperationsAgreeWithAPlainModel)
{
    test::DataFileFixture fixture;
    data::Table table(fixture.connection(), QStringLiteral("链匣"));
    table.open();
    Model model;
    QRandomGenerator random(20261212);

    for (int step = 0; step < 600; ++step) {
        switch (random.bounded(10)) {
        case 0: { // add a row at the end or before the current one
            // An empty view always takes the append path.
            const bool atEnd = random.bounded(2) == 0 || model.view.empty();
            const QString name = randomName(random);
            const int group = random.bounded(3);
            atEnd ? table.append() : table.insert();
            table.setValue(QStringLiteral("网站"), name);
            table.setValue(QStringLiteral("分组"), group);
            table.post();
            model.rows.push_back({ model.nextSeq, name, group });
            // append puts the row at the end of the view and insert puts it at pos, pushing the
            // old current row down; either way the new row becomes current. No sort or filter is
            // reapplied, so a posted row stays where it was added.
            const int at = atEnd ? static_cast<int>(model.view.size()) : model.pos;
            model.view.insert(model.view.begin() + at, model.nextSeq++);
            model.pos = at;
            break;
        }
        case 1: { // change the current row
            if (model.view.empty())
                break;
            const QString name = randomName(random);
            const int group = random.bounded(3);
            table.edit();
            table.setValue(QStringLiteral("网站"), name);
            table.setValue(QStringLiteral("分组"), group);
            // One edit in four is cancelled before the model is touched, so the row keeps its old
            // values.
            if (random.bounded(4) == 0) {
                table.cancel();
                break;
            }
            // The changed row stays in the view even if its new group fails the filter or its new
            // name would sort elsewhere; only a filter change or a reopen rebuilds the view.
            ModelRow& changed = model.row(model.view[static_cast<size_t>(model.pos)]);
            changed.name = name;
            changed.group = group;
            // Half the time the post comes from the next move instead.
            if (random.bounded(2) == 0) {
                table.post();
            } else {
                table.first();
                model.pos = 0;
            }
            break;
        }
        case 2: // delete the current row
            if (model.view.empty())
                break;
            table.remove();
            // The row is erased from rows before its entry leaves the view, because the lambda
            // finds it through model.view[pos].
            std::erase_if(model.rows, [&](auto& r) { return r.seq == model.view[static_cast<size_t>(model.pos)]; });
            model.view.erase(model.view.begin() + model.pos);
            // Deleting the last row leaves pos past the end, and clamping moves it to the new last
            // row: pos 4 of 5 becomes 3 of 4.
            model.clampPos();
            break;
        case 3:
            table.next();
            // next stops at the last row; on an empty view pos stays 0.
            model.pos = std::min(model.pos + 1, std::max(0, static_cast<int>(model.view.size()) - 1));
            break;
        case 4:
            table.prior();
            model.pos = std::max(model.pos - 1, 0);
            break;
        case 5: {
            // bounded(-4, 5) yields -4 to 4, and moveBy stops at the ends, so pos is clamped, not
            // wrapped.
            const int by = random.bounded(-4, 5);
            table.moveBy(by);
            model.pos += by;
            model.clampPos();
            break;
        }
        case 6: { // a group filter or none
            const int group = random.bounded(-1, 3);
            table.setFilter(group < 0 ? data::Filter() : data::Filter::equals(QStringLiteral("分组"), group));
            // Setting the same group again leaves the model alone, so the table must keep its
            // order and current row; a different group refilters and returns to the first row.
            if (group != model.filterGroup) {
                model.filterGroup = group;
                model.rebuild();
                model.sortView();
            }
            break;
        }
        case 7: { // sort, keeping the current row
            const int sort = random.bounded(-1, 2);
            table.setSortText(sort == 0 ? QString()
                    : sort > 0          ? QStringLiteral("网站 ASC")
                                        : QStringLiteral("网站 DESC"));
            // current holds the seq of the current row before sorting, or -1 when the view is
            // empty, so pos can follow that row to its new place.
            const int current = model.view.empty() ? -1 : model.view[static_cast<size_t>(model.pos)];
            model.sort = sort;
            model.sortView();
            const auto found = std::find(model.view.begin(), model.view.end(), current);
            model.pos = found == model.view.end() ? 0 : static_cast<int>(found - model.view.begin());
            break;
        }
        case 8: // reopen: the view is read again, without a sort (none was kept)
            table.close();
            table.open();
            model.sort = 0;
            model.rebuild();
            break;
        case 9: // an untouched new row that a move drops
            table.append();
            // first drops the blank appended row, so neither rows nor view changes.
            table.first();
            model.pos = 0;
            break;
        }
        expectSame(table, model, step);
        // Stepping stops at the first mismatch, since later steps would only fail as a consequence
        // of it.
        if (HasFatalFailure())
            return;
    }

    // And the file holds what the model holds.
    data::Table reread(fixture.connection(), QStringLiteral("链匣"));
    reread.open();
    // model.rows is in table order, so row i of a new table opened with no sort or filter must
    // carry the name of model.rows[i].
    ASSERT_EQ(reread.recordCount(), static_cast<int>(model.rows.size()));
    for (size_t i = 0; i < model.rows.size(); ++i) {
        EXPECT_EQ(reread.valueAt(static_cast<int>(i), reread.columnIndex(QStringLiteral("网站"))).toString(),
            model.rows[i].name);
    }
}
