/*
 * Saves pictures of the window and keeps the list of scenes that register themselves before main
 * runs.
 */
#include "Gallery.h"

namespace pelinor::gallery {

void Studio::shoot(const QString& name)
{
    const QString path = folder_.filePath(name + ".png");
    if (!screenshot().save(path))
        throw std::runtime_error("Can't write " + path.toStdString());
    std::puts(qUtf8Printable(path));
}

Scene::Scene(const char* name, void (*play)(Studio&)) : name(name), play(play)
{
    all().push_back(*this);
}

std::vector<Scene>& Scene::all()
{
    // Built on the first call, so scenes in other files can register during static initialisation
    // in whatever order it happens.
    static std::vector<Scene> scenes;
    return scenes;
}

} // namespace pelinor::gallery
