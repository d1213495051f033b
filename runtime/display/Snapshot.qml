import QtQuick

// Qt can only grab an item's own rectangle. This stand-in shows any area of another item instead.
Item {
    property alias subject: view.sourceItem
    property alias area: view.sourceRect

    ShaderEffectSource { id: view; anchors.fill: parent; smooth: true }
}
