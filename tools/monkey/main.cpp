/*
 * Drives a seeded random learner through the requested number of actions and turns the outcome
 * into an exit code: 2 for bad usage, 1 when an action throws, 0 with a tally of what was seen.
 */
#include "RandomLearner.h"

int main(int argc, char** argv)
{
    using namespace pelinor;

    const harness::Process process(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // A missing or non-numeric argument becomes 0 and ends in the usage message. A positive count
    // also proves that arguments[1] exists, which the seed relies on.
    const int actions = arguments.value(2).toInt();
    if (actions <= 0) {
        std::fputs("Usage: pelinor-monkey SEED ACTIONS [--verbose]\n"
                   "Lets a random learner loose on the app. The same seed replays the same run.\n",
                   stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ); // A crash must not swallow the last actions.

    const quint32 seed = arguments[1].toUInt();
    monkey::RandomLearner learner(seed, arguments.contains("--verbose"));
    try {
        learner.run(actions);
    } catch (const std::exception& error) {
        const QString picture = QDir::temp().filePath(QString("pelinor-monkey-%1.png").arg(seed));
        // The learner lives outside the try block so that its screen can still be saved here.
        learner.screenshot().save(picture);
        std::fprintf(stderr, "Seed %u, action %d: %s\nThe screen is in %s\n", seed,
                     learner.actionsDone(), error.what(), qUtf8Printable(picture));
        return 1;
    }
    for (const auto& [name, count] : learner.seen())
        std::printf("%8d %s\n", count, qUtf8Printable(name));
    std::printf("Seed %u: %d actions without a fault\n", seed, learner.actionsDone());
    return 0;
}
