import QtQuick

// Shows its contents only inside its own rectangle. The contents are placed in the coordinates of
// the mask's parent, so moving the mask slides the window over them.
Item {
    id: mask
    default property alias contents: still.data
    clip: true

    Item { id: still; objectName: "maskContents"; x: -mask.x; y: -mask.y }
}
