#pragma once

// What the files of the table component share; not for use outside it.

#include "data/Table.h"
#include "data/TextMatch.h"

#include <QCollator>
#include <QString>
#include <QVariant>
#include <optional>

namespace lianxia::data::detail {

inline QString quoted(const QString& identifier)
{
    QString copy = identifier;
    return QLatin1Char('"') + copy.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

inline ColumnType columnTypeOf(const QString& declared)
{
    const QString upper = declared.toUpper();
    if (upper.contains(QStringLiteral("INT")))
        return ColumnType::Integer;
    if (upper.contains(QStringLiteral("BOOL")))
        return ColumnType::Boolean;
    return ColumnType::Text;
}

inline const QCollator& nameCollator()
{
    // Chinese by pinyin, Latin letters without regard to case, digits as numbers.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

inline bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

inline std::optional<qint64> numberOf(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return v.toLongLong();
}

inline const QString kNotEditing = QStringLiteral("Dataset not in edit or insert mode");

} // namespace lianxia::data::detail

namespace lianxia::data {

struct Table::CompiledFilter {
    Filter::Kind kind = Filter::Kind::None;
    int column = -1;
    qint64 number = 0;
    QString text; // NotEquals: the text as given
    std::optional<TextMatcher> matcher; // Contains
    std::vector<CompiledFilter> terms;
};

} // namespace lianxia::data
