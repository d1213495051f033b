// What the command line and the environment ask of the service.
#pragma once

#include <QStringList>

#include <chrono>

namespace pelinor::service {

struct Options {
    QString stateFolder;
    QString mediaFolder;
    QString courseFile;
    quint16 port = 0;
    quint16 rtmpPort = 0;
    std::chrono::milliseconds timeout{10'000}; // For a request to come, and between requests.
    bool makeMediaOnly = false;
    bool isAuthoring = false;
    QString salt;
    QString demoLogin;
    QString demoPassword;
};

// Throws a Failure for a value that cannot work; exits after --help or an unknown option.
Options readOptions(const QStringList& arguments);

} // namespace pelinor::service
