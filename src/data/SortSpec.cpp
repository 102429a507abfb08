/*
 * Turns a sort text into keys in written order: a blank text gives none, otherwise commas split it
 * into pieces and whitespace splits those into words, and the direction word is matched in any
 * letter case. "网站 desc, id" gives 网站 descending then id ascending; "a,,b" throws, because its
 * middle piece has no words.
 */
#include "data/SortSpec.h"

#include "data/DataError.h"

#include <QRegularExpression>

namespace lianxia::data {

std::vector<SortKey> parseSortText(const QString& text)
{
    std::vector<SortKey> keys;
    if (text.trimmed().isEmpty())
        return keys;
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const auto malformed = [&text]() { return DataError(QStringLiteral("排序“%1”无法识别").arg(text)); };
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList words = part.split(whitespace, Qt::SkipEmptyParts);
        if (words.isEmpty() || words.size() > 2)
            throw malformed();
        SortKey key { words.at(0), false };
        if (words.size() == 2) {
            const QString direction = words.at(1).toUpper();
            if (direction == QStringLiteral("DESC"))
                key.descending = true;
            else if (direction != QStringLiteral("ASC"))
                throw malformed();
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace lianxia::data
