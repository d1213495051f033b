// The sign-up rules, and the form in which the app sends a password.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelinor::service {

bool isValidLogin(const QString& login);
bool isValidPassword(const QString& password);
bool isValidDigest(const QString& digest);
bool isValidName(const QString& name);
bool isValidMobile(const QString& mobile);

QByteArray passwordDigest(const QString& salt, const QString& password);

} // namespace pelinor::service
