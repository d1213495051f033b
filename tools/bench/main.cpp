// pelinor-bench [NAME]: measures the app, or only the group of that name. Use the release build.
#include "Benchmarks.h"
#include "Report.h"
#include "support/Rig.h"

int main(int argc, char** argv)
{
    using namespace pelinor;

    const harness::Process process(argc, argv);
    // With no NAME this is an empty string, which each group name contains, so the whole table
    // runs. A part of a name is enough: "gr" runs both program and growth.
    const QString wanted = QCoreApplication::arguments().value(1);
    const std::vector<std::pair<QString, void (*)()>> groups{
        {"program", bench::measureProgram}, {"screens", bench::measureScreens},
        {"frames", bench::measureFrames},   {"growth", bench::measureGrowth},
        {"service", bench::measureService},
    };

    bench::printHeading();
    // The try surrounds the loop, so an exception also skips the groups still to come.
    try {
        for (const auto& [name, measure] : groups) {
            if (name.contains(wanted))
                measure();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
