import QtQuick

ScrollTrack {}
