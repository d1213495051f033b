// The gallery: pictures of every screen and notable state, taken by driving the real app.
#pragma once

#include "support/App.h"

#include <QDir>

namespace pelinor::gallery {

class Studio : public harness::App {
public:
    explicit Studio(const QDir& folder) : folder_(folder) {}

    // Writes the window as it looks now to NAME.png.
    void shoot(const QString& name);

private:
    QDir folder_;
};

// A scene gets an app of its own and may take several pictures. Defining one registers it.
struct Scene {
    Scene(const char* name, void (*play)(Studio& app));

    static std::vector<Scene>& all();

    QString name;
    void (*play)(Studio& app);
};

} // namespace pelinor::gallery
