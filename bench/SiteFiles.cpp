/*
 * Generates the benchmarks' data files and keeps them open for the rest of the process. Each site
 * count asked for is created once in a shared temporary folder with the bench key. It is then
 * filled by a seeded random text generator with 50 named groups and that many site rows. The other
 * helpers measure the raw text in the three text columns and the heap in use from malloc, and
 * register the site counts and wall-time unit that most benchmarks apply.
 */
#include "SiteFiles.h"

#include "data/Connection.h"
#include "data/DataFileFactory.h"
#include "data/Statement.h"

#include <QStringList>
#include <QTemporaryDir>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

namespace lianxia::bench {
namespace {

const QByteArray kKey = QByteArrayLiteral("lianxia-bench-key");
constexpr int kGroups = 50;

// Pieces the generated texts are made of; the notes mix them, so they are partly Chinese and
// partly ASCII, as real notes on web sites are.
const QStringList kChineseWords
    = QStringLiteral("教程 文档 下载 论坛 新闻 视频 音乐 地图 邮箱 网盘 翻译 词典 天气 购物 银行 旅游 招聘 "
                     "学习 编程 开源 社区 博客 图片 设计 工具 软件 游戏 体育 财经 科技 健康 美食 汽车 房产 "
                     "教育 法律 医院 政府 大学 图书 电影 小说 漫画 摄影 手机 电脑 网络 安全 数据 服务 "
                     "搜索 引擎 资料 参考 手册 入门 进阶 常用 收藏 推荐 官方 免费 中文 在线 镜像 更新")
          .split(QLatin1Char(' '));
const QStringList kAsciiWords
    = QStringLiteral("GitHub Qt Linux wiki API docs mirror download forum news video music map mail cloud "
                     "translate dictionary weather shop bank travel jobs learn code open source blog design "
                     "tools release stable beta FAQ guide manual reference RSS login account 2024 v1.2 HTTPS")
          .split(QLatin1Char(' '));

// All draws come from one Mersenne Twister, so a file's contents depend only on the order of
// calls, which fill repeats the same way for each row.
class TextGenerator {
public:
    // A fixed seed: every run sees the same rows.
    TextGenerator()
        : m_random(20240601u)
    {
    }

    // A plain modulo, so bound must be positive. For example, below(3) gives 0, 1 or 2, which
    // makes name() take an ASCII word one time in three.
    int below(int bound) { return static_cast<int>(m_random() % static_cast<unsigned>(bound)); }
    const QString& pick(const QStringList& words) { return words.at(below(static_cast<int>(words.size()))); }

    QString name()
    {
        QString text;
        // Words are appended until the text reaches at least 10 characters, then it is cut to 14,
        // so a name is 10 to 14 characters long.
        while (text.size() < 10)
            text += below(3) == 0 ? pick(kAsciiWords) : pick(kChineseWords);
        return text.left(14);
    }

    QString address()
    {
        QString text = QStringLiteral("https://www.%1%2.com/").arg(pick(kAsciiWords).toLower()).arg(below(1000));
        while (text.size() < 40)
            text += pick(kAsciiWords).toLower() + QLatin1Char('/');
        return text.left(42);
    }

    QString notes()
    {
        QString text;
        // Runs until at least 200 characters with no cut afterwards, so a note ends wherever its
        // last word lands. Chinese words are joined without spaces, ASCII words each take one
        // space, and a full-width comma follows one word in twelve.
        while (text.size() < 200) {
            if (below(2) == 0)
                text += pick(kChineseWords);
            else
                text += pick(kAsciiWords) + QLatin1Char(' ');
            if (below(12) == 0)
                text += QStringLiteral("，");
        }
        return text;
    }

private:
    std::mt19937 m_random;
};

// The whole fill runs inside one transaction, so the rows reach the file in a single commit rather
// than one per row. Groups are numbered 1 to kGroups, each site takes a random one of them, and
// every site starts with "筛选" cleared.
void fill(data::Connection& connection, int sites)
{
    TextGenerator generate;
    connection.execute(QStringLiteral("BEGIN"));
    for (int group = 1; group <= kGroups; ++group)
        connection.execute(QStringLiteral(R"(INSERT INTO "分组" ("fz","分组") VALUES (?1,?2))"),
            { group, QStringLiteral("分组%1").arg(group) });
    // One prepared statement serves every row: bind, run, then reset so it can run again.
    data::Statement insert(connection.handle(),
        QStringLiteral(R"(INSERT INTO "链匣" ("网站","网址","内容","分组","筛选") VALUES (?1,?2,?3,?4,0))"));
    for (int i = 0; i < sites; ++i) {
        insert.bind(1, generate.name());
        insert.bind(2, generate.address());
        insert.bind(3, generate.notes());
        insert.bind(4, 1 + generate.below(kGroups));
        insert.run();
        insert.reset();
    }
    connection.execute(QStringLiteral("COMMIT"));
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder for the data files");
    return dir;
}

} // namespace

QByteArray benchKey()
{
    return kKey;
}

// Connections are cached per site count, so a second call with the same count returns the same
// connection without generating the file again.
data::Connection& siteFile(int sites)
{
    // The folder first, so that it outlives the connections to the files in it.
    QTemporaryDir& dir = folder();
    static std::map<int, std::unique_ptr<data::Connection>> connections;
    // operator[] inserts an empty pointer on first use, which the branch below fills.
    auto& connection = connections[sites];
    if (!connection) {
        const QString path = dir.filePath(QStringLiteral("sites-%1.dat").arg(sites));
        data::createDataFile(path, kKey, data::FreshDataFile {});
        connection = std::make_unique<data::Connection>();
        connection->open(path, kKey);
        fill(*connection, sites);
    }
    return *connection;
}

qint64 rawTextBytes(data::Connection& connection)
{
    data::Statement sum(connection.handle(),
        QStringLiteral(R"(SELECT sum(length(CAST("网站" AS BLOB)) + length(CAST("网址" AS BLOB)))"
                       R"( + length(CAST("内容" AS BLOB))) FROM "链匣")"));
    // Zero when the statement yields no row.
    return sum.step() ? sum.int64(0) : 0;
}

std::size_t heapInUse()
{
    // glibc's mallinfo2: uordblks counts bytes allocated from the arena, and hblkhd counts bytes
    // in blocks mapped separately, which is where large allocations go.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void siteCounts(benchmark::internal::Benchmark* benchmark)
{
    // Wall time: posts wait for the disk, which CPU time would not show.
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace lianxia::bench
