import QtQuick

CourseClipBG { width: 710; height: 326 }
