import QtQuick

// Narrower, for two side by side in an alert.
AlertPopupBtn { width: 220 }
