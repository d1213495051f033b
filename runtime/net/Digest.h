// The SHA-256 digest of some bytes, in standard Base64.
#pragma once

#include <QCryptographicHash>

namespace pelinor {

inline QByteArray sha256Base64(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64();
}

} // namespace pelinor
