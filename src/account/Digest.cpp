#include "account/Digest.h"

#include "platform/CodePage936.h"

namespace lianxia::account {

QString jiami(const QString& password)
{
    static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr char kSalt[] = "hoqpilarzecnvktbwxsja";
    static_assert(sizeof(kAlphabet) - 1 == 62 && sizeof(kSalt) - 1 == 21);

    // Only the first 21 bytes of password + salt ever take part, so the salt guarantees them.
    const QByteArray work = platform::toCp936(password) + QByteArray(kSalt);
    const auto byteAt = [&work](int position) { return static_cast<unsigned char>(work.at(position - 1)); };

    QString digest;
    digest.reserve(20);
    for (int i = 1; i <= 20; ++i) {
        const int sum = byteAt(i) + byteAt(i + 1) + byteAt(21 - i);
        digest.append(QLatin1Char(kAlphabet[sum % 62]));
    }
    return digest;
}

} // namespace lianxia::account
