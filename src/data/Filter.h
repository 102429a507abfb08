#pragma once

#include <QString>
#include <vector>

namespace lianxia::data {

// Which rows of a table a view shows. A filter is a structured value, never a text that is
// parsed, so nothing a user types can change what it does. Each filter renders a readable text
// (toText) for messages and tests; two filters are equal when they are the same value.
class Filter {
public:
    enum class Kind {
        None, // every row
        Equals, // integer column = number
        Contains, // text column contains a literal text, ignoring case
        IsTrue, // boolean column is true
        NotEquals, // text column <> text
        All, // every term holds ("and")
        Any, // some term holds ("or")
    };

    Filter() = default;
    static Filter equals(const QString& column, qint64 number);
    static Filter contains(const QString& column, const QString& text);
    static Filter isTrue(const QString& column);
    static Filter notEquals(const QString& column, const QString& text);
    static Filter allOf(std::vector<Filter> terms);
    static Filter anyOf(std::vector<Filter> terms);

    Kind kind() const { return m_kind; }
    bool isNone() const { return m_kind == Kind::None; }
    const QString& column() const { return m_column; }
    qint64 number() const { return m_number; }
    const QString& text() const { return m_text; }
    const std::vector<Filter>& terms() const { return m_terms; }

    // The filter as text: 分组='3', 网站 like %abc%, 筛选=true, 分组<>'全部', joined by " and " / " or ".
    QString toText() const;

    bool operator==(const Filter& other) const = default;

private:
    Kind m_kind = Kind::None;
    QString m_column;
    qint64 m_number = 0;
    QString m_text;
    std::vector<Filter> m_terms;
};

} // namespace lianxia::data
