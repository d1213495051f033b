// The art library. Every .qml file of the project is a symbol, known by its file name, and every
// .svg file a picture that the art can ask for at any size: "image://svg/icons/back?#23304A".
#pragma once

#include <QHash>
#include <QQmlEngine>
#include <QVariantMap>

class QQmlComponent;
class QQuickItem;

namespace pelinor {

class Library {
public:
    Library();

    // A symbol that is missing or broken is a programming error and ends the program.
    std::unique_ptr<QQuickItem> instantiate(const QString& symbol,
                                            const QVariantMap& properties = {});
    // For a symbol that needs a module which may not be installed.
    bool canLoad(const QString& symbol);
    // Tells the art, as `Stage.pixelRatio`, how many pixels one point of the stage covers.
    void setPixelRatio(double ratio);

private:
    QQmlComponent& componentOf(const QString& symbol);

    QQmlEngine engine_;
    QHash<QString, QQmlComponent*> components_;
};

} // namespace pelinor
