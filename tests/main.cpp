/*
 * Runs the tests inside one harness process and turns each QML warning collected during a test
 * into a failure of that test.
 */
#include "Test.h"

namespace {

class FailOnQmlWarning : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const QString& warning : pelinor::harness::Process::takeQmlWarnings())
            ADD_FAILURE() << "QML warning: " << warning.toStdString();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const pelinor::harness::Process process(argc, argv);
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnQmlWarning);
    return RUN_ALL_TESTS();
}
