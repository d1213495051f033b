/*
 * Turns symbol names into Qt Quick items and SVG files into pictures. Components are compiled on
 * first use and kept for the engine's life, while each instantiate() makes a new item that belongs
 * to the caller. The image provider serves the art's own requests and keeps recent drawings by
 * size and id.
 */
#include "runtime/display/Library.h"

#include "runtime/display/Items.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlPropertyMap>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace pelinor {
namespace {

// Draws an SVG file at the size asked for. A colour after "?" stands in for `currentColor`.
class SvgProvider final : public QQuickImageProvider {
public:
    SvgProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override
    {
        // The id goes in last, because it may hold percent signs that a later arg() would take for
        // a place marker.
        const QString key = QString("%1 %2 %3").arg(wanted.width()).arg(wanted.height()).arg(id);
        const QImage* cached = drawn_.object(key);
        const QImage image = cached ? *cached : draw(id, wanted);
        // The cost is in bytes. A picture too big for the whole cache is deleted by insert() at
        // once, but the copy is still returned.
        if (!cached)
            drawn_.insert(key, new QImage(image), image.sizeInBytes());
        *size = image.size();
        return image;
    }

private:
    static QImage draw(const QString& id, QSize wanted)
    {
        // "icons/back?#23304A" gives the file icons/back.svg and the colour #23304A.
        const QString request = QUrl::fromPercentEncoding(id.toUtf8());
        QFile file(":/pictures/" + request.section('?', 0, 0) + ".svg");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray source = file.readAll();
        if (const QString colour = request.section('?', 1); !colour.isEmpty())
            source.replace("currentColor", colour.toLatin1());

        QSvgRenderer svg(source);
        // Unless width and height are both above zero, the file's own size is used.
        QImage image(wanted.isEmpty() ? svg.defaultSize() : wanted,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }

    static constexpr qsizetype kCacheBytes = 16 << 20;
    QCache<QString, QImage> drawn_{kCacheBytes};
};

constexpr auto kModule = "Runtime";

int stageFactsType()
{
    static const int type = [] {
        qmlRegisterType<ClipItem>(kModule, 1, 0, "Clip");
        return qmlRegisterSingletonType<QQmlPropertyMap>(
            kModule, 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) { return new QQmlPropertyMap; });
    }();
    return type;
}

} // namespace

Library::Library()
{
    engine_.addImageProvider("svg", new SvgProvider);
    // Also registers `Clip` and `Stage`, which must happen before the first symbol is loaded.
    setPixelRatio(1);
}

QQmlComponent& Library::componentOf(const QString& symbol)
{
    // A reference into the hash, so the new component is stored by the assignment. A broken one is
    // kept as well, and the engine deletes them all as their parent.
    QQmlComponent*& component = components_[symbol];
    if (!component)
        component = new QQmlComponent(&engine_, QUrl("qrc:/symbols/" + symbol + ".qml"), &engine_);
    return *component;
}

bool Library::canLoad(const QString& symbol)
{
    return componentOf(symbol).isReady();
}

std::unique_ptr<QQuickItem> Library::instantiate(const QString& symbol,
                                                 const QVariantMap& properties)
{
    QQmlComponent* component = &componentOf(symbol);
    auto* item = qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties));
    if (!item)
        qFatal("No symbol %s: %s", qUtf8Printable(symbol),
               qUtf8Printable(component->errorString()));
    // Keeps the engine's garbage collector from deleting an item that the unique_ptr owns.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (item->objectName().isEmpty())
        item->setObjectName(symbol);
    return std::unique_ptr<QQuickItem>(item);
}

void Library::setPixelRatio(double ratio)
{
    engine_.singletonInstance<QQmlPropertyMap*>(stageFactsType())->insert("pixelRatio", ratio);
}

} // namespace pelinor
