// What the login-info record remembers of the courses whose files are on the device.
#pragma once

#include "runtime/net/Xml.h"

namespace pelinor::storedCourses {

// Of the chosen course's stored files; empty if none are stored.
QString releasedDate();
// Notes in logInfoXML that the chosen course has all the files of the list in commonData.
void recordChosenCourse();
std::vector<Xml> allIn(const Xml& logInfo);

} // namespace pelinor::storedCourses
