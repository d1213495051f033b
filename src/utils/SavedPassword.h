// The last learner's password, kept in the credential store and fetched ahead of the login screen.
#pragma once

#include "runtime/core/Singleton.h"

#include <QString>

namespace pelinor {

class SavedPassword : public Object, public Singleton<SavedPassword> {
public:
    static constexpr Event<> FETCHED{"FETCHED"};

    void fetch();
    // Empty until the store has answered.
    const QString& value() const { return value_; }
    // An empty password removes the entry.
    void store(const QString& password);

private:
    QString value_;
};

} // namespace pelinor
