// A program of its own, because the keyring needs the GLib event loop that the harness turns off.
#include "runtime/device/Keyring.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelinor {
namespace {

// The Korean part shows that text beyond ASCII survives; the ASCII part is what isInTheClear looks
// for.
constexpr auto kSecret = "very secret 비밀";

std::string readBack(Keyring& keyring)
{
    Object owner;
    QEventLoop loop;
    QString secret;
    keyring.read(owner, "login", [&](const QString& found) {
        secret = found;
        loop.quit();
    });
    // The answer has to come in a later turn: a quit() before exec() has no effect, and the loop
    // would then not end.
    loop.exec();
    return secret.toStdString();
}

bool isInTheClear(const QString& folder)
{
    // Hidden entries are included because settings and key stores commonly lie in dotted folders.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("very secret"))
            return true;
    }
    return false;
}

TEST(Keyring, KeepsAPasswordUntilItIsRemoved)
{
    Keyring keyring("pelinor-test");
    keyring.write("login", kSecret);
    EXPECT_EQ(readBack(keyring), kSecret);
    EXPECT_FALSE(isInTheClear(QDir::homePath()));
    keyring.remove("login");
    EXPECT_EQ(readBack(keyring), "");
}

// The changed environment lasts for the rest of the process, so this test is defined after the one
// that uses the real session.
TEST(NoKeyring, KeepsNothing)
{
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.path().toUtf8());
    // No bus can be reached at this path, so there is no secret service to talk to.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

    Keyring keyring("pelinor-test");
    keyring.write("login", kSecret);
    EXPECT_EQ(readBack(keyring), "");
    EXPECT_FALSE(isInTheClear(home.path()));
}

} // namespace
} // namespace pelinor

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
