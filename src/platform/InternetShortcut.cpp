/*
 * Edits the text of ".url" shortcut files byte for byte and replaces them on disk in one rename.
 * splitLines indexes the content into line offsets. lineText gives a trimmed copy of a line for
 * matching. internetShortcutWithUrl uses these to do one of three things: replace the URL value in
 * place, insert a URL line, or append a whole section, splicing the untouched bytes around it.
 * writeInternetShortcut reads the existing file, does nothing when the content would not change,
 * and otherwise writes a temporary file in the same folder and renames it over the target.
 */
#include "platform/InternetShortcut.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lianxia::platform {
namespace {

const QByteArray kSection = QByteArrayLiteral("InternetShortcut");
const QByteArray kKey = QByteArrayLiteral("URL");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// One line of the file: its text runs from start to textEnd, its line break (CR LF, LF or
// nothing on a last line) from textEnd to end.
struct Line {
    qsizetype start;
    qsizetype textEnd;
    qsizetype end;
};

// Example: "a\r\nb" gives {0,1,3} and {3,4,4}: the CR is left out of the text, and a last line
// without a break has textEnd equal to end. Empty content gives no lines at all.
std::vector<Line> splitLines(const QByteArray& content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline + 1;
        qsizetype textEnd = newline < 0 ? end : newline;
        if (textEnd > start && content.at(textEnd - 1) == '\r')
            --textEnd;
        lines.push_back({ start, textEnd, end });
        start = end;
    }
    return lines;
}

QByteArray lineText(const QByteArray& content, const Line& line)
{
    QByteArray text = content.mid(line.start, line.textEnd - line.start);
    // A byte-order mark left by another editor is not part of the first line's text.
    if (line.start == 0 && text.startsWith(kByteOrderMark))
        text.remove(0, kByteOrderMark.size());
    // Trimming lets indented headers and keys, and lines with trailing spaces, still match.
    return text.trimmed();
}

// Any line starting with "[" ends the section before it, even one that has no closing bracket.
bool isSectionHeader(const QByteArray& text)
{
    return text.startsWith('[');
}

// Spaces inside the brackets are ignored, so "[ internetshortcut ]" matches; a header without "]"
// or with nothing between the brackets never does.
bool isOurSection(const QByteArray& text)
{
    const qsizetype close = text.indexOf(']');
    return isSectionHeader(text) && close > 0
        && text.mid(1, close - 1).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
}

// Only the text before the first "=" is the key: "url = x" matches, "URLs=x" does not, and a line
// without "=" never does.
bool isUrlKey(const QByteArray& text)
{
    const qsizetype equals = text.indexOf('=');
    return equals >= 0 && text.left(equals).trimmed().compare(kKey, Qt::CaseInsensitive) == 0;
}

// CR and LF are dropped rather than replaced, so "a\nb" becomes "ab".
QByteArray valueOf(const QString& address)
{
    QString value = address;
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value.toUtf8();
}

// Writes interrupted by a signal are retried, and short writes continue from where they stopped;
// any other negative or zero result fails.
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A new, empty file of our own beside the shortcut; -1 when the folder takes none.
int createTemporary(const QString& folder, QByteArray& name)
{
    // Each name carries eight hex digits of a random 32-bit number. O_EXCL makes open fail with
    // EEXIST when the name is taken, and only that error leads to another try, up to 16 in all.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate = QStringLiteral("%1/.lianxia-%2.tmp")
                                      .arg(folder)
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // The name stays in name after return, so the caller can rename or unlink exactly the file
        // that was created.
        name = QFile::encodeName(candidate);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

QByteArray internetShortcutWithUrl(const QByteArray& content, const QString& address)
{
    const QByteArray value = valueOf(address);
    const std::vector<Line> lines = splitLines(content);

    // section ends equal to lines.size() when no line heads an InternetShortcut section.
    size_t section = 0;
    while (section < lines.size() && !isOurSection(lineText(content, lines[section])))
        ++section;
    // The existing bytes are kept and the section is appended after them. A CR LF comes first only
    // when the last line has no break. Empty content gives exactly the two-line file.
    if (section == lines.size()) {
        QByteArray result = content;
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += kCrLf;
        return result + '[' + kSection + ']' + kCrLf + kKey + '=' + value + kCrLf;
    }

    // The key goes after the section's last line that is not blank, so that blank lines before
    // the next section stay where they were.
    size_t lastFilled = section;
    for (size_t i = section + 1; i < lines.size(); ++i) {
        const QByteArray text = lineText(content, lines[i]);
        if (isSectionHeader(text))
            break;
        if (isUrlKey(text)) {
            // The search starts at the raw line and finds the same "=" that isUrlKey matched,
            // because leading spaces hold none. Everything from textEnd on is kept, so "URL=old\n"
            // becomes "URL=new\n" with its own LF.
            const qsizetype equals = content.indexOf('=', lines[i].start);
            return content.left(equals + 1) + value + content.mid(lines[i].textEnd);
        }
        if (!text.isEmpty())
            lastFilled = i;
    }
    // Example: "[InternetShortcut]\nA=1\n\n[X]" gets "URL=..." right after "A=1\n", before the
    // blank line. When that line is a last line without a break, a CR LF is added first so the key
    // starts a line of its own.
    const Line& after = lines[lastFilled];
    const QByteArray breakBefore = after.textEnd == after.end ? kCrLf : QByteArray();
    return content.left(after.end) + breakBefore + kKey + '=' + value + kCrLf + content.mid(after.end);
}

bool writeInternetShortcut(const QString& path, const QString& address)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing { };
    // Any stat error other than a missing file stops the write before anything is touched.
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return false;
    QByteArray content;
    if (exists) {
        QFile file(path);
        // Only a regular file is read; anything else at path fails.
        if (!S_ISREG(existing.st_mode) || !file.open(QIODevice::ReadOnly))
            return false;
        content = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }

    const QByteArray updated = internetShortcutWithUrl(content, address);
    // A shortcut that already says this is left alone: exporting again after a few changes
    // rewrites only the files that change.
    if (exists && updated == content)
        return true;

    QByteArray temporary;
    // The temporary file sits in the target's folder, so rename stays within one file system and
    // replaces the target in one step.
    const int fd = createTemporary(QFileInfo(path).path(), temporary);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, updated);
    if (written && exists)
        written = ::fchmod(fd, existing.st_mode & 07777) == 0;
    // close runs even after a failed write, and its own failure counts as a failed write too.
    written = ::close(fd) == 0 && written;
    // On any failure the temporary file is removed, so the target keeps its old content and no
    // temporary file stays behind.
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace lianxia::platform
