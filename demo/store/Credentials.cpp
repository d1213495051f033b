/*
 * Checks sign-up fields against patterns that must cover the whole text, and turns a salt and a
 * password into Base64 SHA-256 text of the form that isValidDigest accepts.
 */
#include "store/Credentials.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace pelinor::service {
namespace {

bool matches(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

bool isValidLogin(const QString& login)
{
    return matches("[A-Za-z0-9_-]{5,12}", login);
}

bool isValidPassword(const QString& password)
{
    return matches(R"([^ '"\\,￦ㄱ-ㅣ가-힣]{5,20})", password);
}

bool isValidDigest(const QString& digest)
{
    // The 32 bytes of a SHA-256 hash make 44 Base64 characters, the last of which is padding:
    // hence 43 and one '='.
    return matches("[A-Za-z0-9+/]{43}=", digest);
}

bool isValidName(const QString& name)
{
    return matches("[ㄱ-힣A-Za-z0-9]{1,10}", name);
}

bool isValidMobile(const QString& mobile)
{
    return matches("[0-9]{10,11}", mobile);
}

QByteArray passwordDigest(const QString& salt, const QString& password)
{
    // Each UTF-16 unit gives one byte, its low one, salt first. Another order or encoding would
    // change the digests.
    QByteArray lowBytes;
    for (const QChar unit : salt + password)
        lowBytes.append(char(unit.cell()));
    return QCryptographicHash::hash(lowBytes, QCryptographicHash::Sha256).toBase64();
}

} // namespace pelinor::service
