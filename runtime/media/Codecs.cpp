/*
 * Resolves the module's entry point on the first call and returns the same object on later ones;
 * concurrent first callers wait for that one load.
 */
#include "runtime/media/Codecs.h"

#include <QCoreApplication>
#include <QLibrary>

namespace pelinor {

Codecs& codecs()
{
    static Codecs* const loaded = [] {
        // The module outlives this local, because QLibrary's destructor does not unload it.
        QLibrary library(QCoreApplication::applicationDirPath() + "/libpelinor-codecs");
        const QFunctionPointer entry = library.resolve("pelinorCodecs");
        if (!entry)
            qFatal("The app is not whole: %s", qUtf8Printable(library.errorString()));
        return reinterpret_cast<Codecs* (*)()>(entry)();
    }();
    return *loaded;
}

} // namespace pelinor
