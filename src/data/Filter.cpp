/*
 * Builds row filters as tagged values: each factory sets the kind and only the fields that kind
 * reads, leaving the rest at their defaults, so two filters built the same way compare equal.
 * toText walks the value recursively, with All and Any rendering each term and joining them; for
 * example allOf({equals("分组", 3), contains("网站", "abc")}) gives 分组='3' and 网站 like %abc%.
 */
#include "data/Filter.h"

#include <QStringList>

namespace lianxia::data {

Filter Filter::equals(const QString& column, qint64 number)
{
    Filter f;
    f.m_kind = Kind::Equals;
    f.m_column = column;
    f.m_number = number;
    return f;
}

Filter Filter::contains(const QString& column, const QString& text)
{
    Filter f;
    f.m_kind = Kind::Contains;
    f.m_column = column;
    f.m_text = text;
    return f;
}

Filter Filter::isTrue(const QString& column)
{
    Filter f;
    f.m_kind = Kind::IsTrue;
    f.m_column = column;
    return f;
}

Filter Filter::notEquals(const QString& column, const QString& text)
{
    Filter f;
    f.m_kind = Kind::NotEquals;
    f.m_column = column;
    f.m_text = text;
    return f;
}

Filter Filter::allOf(std::vector<Filter> terms)
{
    Filter f;
    f.m_kind = Kind::All;
    f.m_terms = std::move(terms);
    return f;
}

Filter Filter::anyOf(std::vector<Filter> terms)
{
    Filter f;
    f.m_kind = Kind::Any;
    f.m_terms = std::move(terms);
    return f;
}

QString Filter::toText() const
{
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Equals:
        return m_column + QStringLiteral("='") + QString::number(m_number) + QLatin1Char('\'');
    case Kind::Contains:
        return m_column + QStringLiteral(" like %") + m_text + QLatin1Char('%');
    case Kind::IsTrue:
        return m_column + QStringLiteral("=true");
    case Kind::NotEquals:
        return m_column + QStringLiteral("<>'") + m_text + QLatin1Char('\'');
    case Kind::All:
    case Kind::Any: {
        // An All or Any with no terms renders as the empty text, just like None.
        const QString joint = m_kind == Kind::All ? QStringLiteral(" and ") : QStringLiteral(" or ");
        QStringList parts;
        for (const Filter& term : m_terms)
            parts << term.toText();
        return parts.join(joint);
    }
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

} // namespace lianxia::data
