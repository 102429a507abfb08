#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>

namespace lianxia::data {
class Connection;
}

namespace lianxia::bench {

// Two texts to search for, each found in a third to a half of the notes: a Chinese word, and an
// ASCII word in lower case where the notes hold "GitHub", so the case-insensitive test does real work.
inline const std::array<QString, 2> kNeedles { QStringLiteral("教程"), QStringLiteral("github") };

// The key of every generated data file.
QByteArray benchKey();

// An open connection to a data file holding the given number of sites in 50 groups. The file is
// generated on first use in a temporary folder shared by the whole run, and kept with its
// connection until the process ends, so that no benchmark pays for generating or keying it.
data::Connection& siteFile(int sites);

// The UTF-8 bytes of the three text columns over all sites.
qint64 rawTextBytes(data::Connection& connection);

// Bytes handed out by malloc, mapped blocks included: large vectors live there.
std::size_t heapInUse();

// The arguments every benchmark runs with.
void siteCounts(benchmark::internal::Benchmark* benchmark);

} // namespace lianxia::bench
