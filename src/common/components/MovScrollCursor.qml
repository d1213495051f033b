import QtQuick

ScrollCursor { width: 17; height: 140 }
