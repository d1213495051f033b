import QtQuick

// A dialog's paper with a rule under its title.
PopupMessageBgBitmap {
    Rectangle { x: 40; y: 84; width: parent.width - 80; height: 2; color: Theme.groove }
}
