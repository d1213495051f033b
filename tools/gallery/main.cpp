/*
 * Plays the chosen scenes one after another, each in a fresh app, and reports failures through the
 * exit status.
 */
#include "Gallery.h"

int main(int argc, char** argv)
{
    using namespace pelinor;

    const harness::Process process(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || !QDir().mkpath(arguments[1])) {
        std::fputs(
            "Usage: pelinor-gallery DIR [SCENE]\n"
            "Writes a picture of every screen, or of the scenes whose name contains SCENE.\n",
            stderr);
        return 2;
    }

    bool failed = false;
    for (const gallery::Scene& scene : gallery::Scene::all()) {
        // Without SCENE the value is empty and matches each name.
        if (!scene.name.contains(arguments.value(2)))
            continue;
        // Caught per scene, so one failure doesn't cost the pictures of the later scenes.
        try {
            gallery::Studio studio(arguments[1]);
            scene.play(studio);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "Scene %s: %s\n", qUtf8Printable(scene.name), error.what());
            failed = true;
        }
    }
    // A QML warning fails the run too, even when the pictures were written.
    return failed || !harness::Process::takeQmlWarnings().isEmpty();
}
