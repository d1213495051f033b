// The endpoints, by the file that holds them. Api.cpp gives them their addresses, and
// docs/protocol.md describes each.
#pragma once

#include "api/Call.h"

namespace pelinor::service::endpoints {

// AccountEndpoints.cpp
void logIn(Call& call);
void signUp(Call& call);
void readSettings(Call& call);
void storeSettings(Call& call);
void listMentors(Call& call);
void resetStudy(Call& call);

// CourseEndpoints.cpp
void listCourses(Call& call);
void listCourseFiles(Call& call);
void mapDays(Call& call);
void summariseCourse(Call& call);

// DayEndpoints.cpp
void listWordsToCheck(Call& call);
void markKnownWords(Call& call);
void listDayWords(Call& call);
void summariseDay(Call& call);

// GameEndpoints.cpp
void openEpisode(Call& call);
void skipEpisode(Call& call);
void finishEpisode(Call& call);
void openBoss(Call& call);
void finishBoss(Call& call);

// MyWordEndpoints.cpp
void listMyWords(Call& call);
void scrapWord(Call& call);
void describeMovie(Call& call);
void storeCue(Call& call);
void summariseLearner(Call& call);
void listHistory(Call& call);

} // namespace pelinor::service::endpoints
