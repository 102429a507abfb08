#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

namespace lianxia::data {

// Compacts the data file in place: the store writes a compacted copy of every table (rows, row
// keys, indexes) under a temporary name beside the file, the copy is checked, made durable and
// renamed over the data file. The rename is atomic, so at every moment the data file's name holds
// either the old file or the whole compacted one. The data file must not be open for writing
// elsewhere while this runs; the main window closes its connection first.
//
// Steps, in order; a failure in any of them leaves the data file as it was and removes the copy:
//
//   RemoveLeftover  a copy left by an earlier run that died is removed
//   Export          the store writes the copy, keyed with the data file's key and page size
//   Check           the copy opens with the key, its pages and structure are sound, and it holds
//                   as many rows in each table as the data file
//   MakeDurable     the copy takes the file's permissions; it and its folder are flushed to disk
//   Replace         the copy is renamed over the data file, and the folder flushed again
class Compaction {
public:
    enum class Step { RemoveLeftover, Export, Check, MakeDurable, Replace };

    Compaction(QString dataPath, QString temporaryPath, QByteArray key);

    // Runs at the start of each step. Tests throw from it to stand for that step failing, or
    // change the files to make the step itself fail.
    void setBeforeStep(std::function<void(Step)> hook) { m_beforeStep = std::move(hook); }

    // Raises DataError when a step fails, after removing the copy.
    void run();

private:
    using RowCounts = std::array<qint64, 4>;

    void removeTemporary() const;
    RowCounts exportCopy() const;
    void check(const RowCounts& expected) const;
    void makeDurable() const;
    void replace() const;
    void enter(Step step) const;

    QString m_dataPath;
    QString m_temporaryPath;
    QByteArray m_key;
    std::function<void(Step)> m_beforeStep;
};

} // namespace lianxia::data
