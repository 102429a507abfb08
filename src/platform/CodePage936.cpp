/*
 * Converts between QString and code page 936 through iconv. Each direction keeps one converter per
 * thread. A unit that iconv rejects is skipped and replaced by '?', so conversion never stops
 * early. Pure ASCII text skips iconv entirely. Lengths and truncation are measured by converting
 * characters one at a time.
 */
#include "platform/CodePage936.h"

#include <QList>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace lianxia::platform {
namespace {

// glibc's CP936 is Windows' code page 936 (GBK with the euro sign at 0x80).
constexpr const char* kCp936 = "CP936";

// Owns one iconv descriptor; it throws when iconv cannot open the conversion.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between UTF-32 and code page 936");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one unit of the input at a time when iconv refuses it, so a character
    // without a counterpart becomes one replacement byte instead of ending the conversion.
    QByteArray run(const char* in, size_t inLeft, size_t unitSize, char replacement) const
    {
        // Resets shift state left over from an earlier call.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        // The buffer starts at twice the input plus 16 bytes. For example, 8 UTF-32 bytes give 32.
        // It grows when that is not enough.
        out.resize(static_cast<qsizetype>(inLeft * 2 + 16));
        char* inPtr = const_cast<char*>(in);
        char* outPtr = out.data();
        size_t outLeft = static_cast<size_t>(out.size());
        while (inLeft > 0) {
            const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            if (rc != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                const auto used = outPtr - out.data();
                out.resize(out.size() * 2);
                // The resize may move the buffer, so the write position is rebuilt from the
                // offset.
                outPtr = out.data() + used;
                outLeft = static_cast<size_t>(out.size() - used);
                continue;
            }
            // EILSEQ or EINVAL: skip the unit that cannot be converted.
            const size_t skip = inLeft < unitSize ? inLeft : unitSize;
            inPtr += skip;
            inLeft -= skip;
            // Room is made for the replacement byte before it is written.
            if (outLeft < 4) {
                const auto used = outPtr - out.data();
                out.resize(out.size() * 2 + 4);
                outPtr = out.data() + used;
                outLeft = static_cast<size_t>(out.size() - used);
            }
            *outPtr++ = replacement;
            --outLeft;
        }
        out.resize(outPtr - out.data());
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

QByteArray toCp936(const QString& text)
{
    if (text.isEmpty())
        return {};
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    // ASCII bytes are the same in code page 936.
    if (ascii)
        return text.toLatin1();
    // One per thread, because an iconv descriptor carries conversion state and cannot be shared
    // between threads.
    static thread_local const Converter converter(kCp936, "UTF-32LE");
    const QList<uint> ucs4 = text.toUcs4();
    return converter.run(reinterpret_cast<const char*>(ucs4.constData()),
        static_cast<size_t>(ucs4.size()) * sizeof(uint), sizeof(uint), '?');
}

QString fromCp936(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    static thread_local const Converter converter("UTF-8", kCp936);
    const QByteArray utf8 = converter.run(bytes.constData(), static_cast<size_t>(bytes.size()), 1, '?');
    return QString::fromUtf8(utf8);
}

qsizetype cp936Length(const QString& text)
{
    return toCp936(text).size();
}

QString cp936Truncated(const QString& text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is measured as one character.
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // A character iconv rejects counts as one byte, its '?'. With maxBytes 2, "中a" gives "中",
        // because 中 takes 2 bytes and the 'a' would make 3.
        const qsizetype charBytes = cp936Length(text.mid(i, width));
        if (bytes + charBytes > maxBytes)
            break;
        bytes += charBytes;
        i += width;
    }
    return text.left(i);
}

} // namespace lianxia::platform
