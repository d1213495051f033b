import QtQuick

Item {
    id: page
    property int groups: 0
    property bool isCourseClear: false

    Repeater {
        model: page.groups

        DayGroup {
            objectName: "dayContainer" + index
            x: 284; y: 96 + 134 * index + (page.groups < 3 ? 60 : 0)
            number: index + 1
            landmark: number < page.groups ? ["village", "camp", "lighthouse"][index] : "castle"
        }
    }
    // Company on the road, where the course leaves room for it.
    Item {
        x: 1112; y: 630; visible: page.groups < 4
        scale: page.groups < 3 ? 1 : 0.66

        Picture { x: -200; y: -200; width: 200; height: 200; name: "mascot" }
        Panel {
            x: -540; y: -150; width: 330; height: 76; visible: !page.isCourseClear

            Label { anchors.fill: parent; centered: true; text: "보스까지 함께 가요!"; font.pixelSize: 30 }
        }
    }
    TopComponent { objectName: "topMc" }
}
