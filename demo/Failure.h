// Why the service cannot go on, in words for the person who started it.
#pragma once

#include <QString>

#include <stdexcept>

namespace pelinor::service {

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace pelinor::service
