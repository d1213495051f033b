// What the sign-up form accepts. Each check gives the message for the learner, or nothing.
#pragma once

#include <QString>
#include <optional>

namespace pelinor {

using Complaint = std::optional<QString>;

struct SignUpForm {
    bool agreesToTerms;
    bool agreesToPrivacy;
    QString id;
    QString name;
    QString password;
    QString confirmation;
    QString mobile;
};

bool isNameCharacter(QChar character);

// Made at every change of the text: characters and upper limit.
Complaint checkID(const QString& id);
Complaint checkPassword(const QString& password);

Complaint checkForm(const SignUpForm& form);

} // namespace pelinor
