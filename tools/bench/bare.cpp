// The yardstick: a Qt Quick window of the stage's size with one line of text.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent line(&engine);
    line.setData("import QtQuick\nText { text: 'Pelinor' }", {});
    const std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(line.create()));
    text->setParentItem(window.contentItem());
    window.resize(1136, 640);
    window.show();
    return QGuiApplication::exec();
}
