// Where each media file lies, as replies name it and as it is found under the media folder.
#pragma once

#include "catalog/Catalog.h"
#include "study/Scoring.h"

#include <QStringList>

namespace pelinor::service::paths {

// The badge of this level also serves for every level above it.
inline constexpr int kTopBadgeLevel = 21;

QString wordPicture(const Word& word);
QString wordIcon(const Word& word);
QString wordSound(const Word& word);
QString sentenceSound(const Word& word);
QString movie(const Word& word);
QStringList allOf(const Word& word);

QString groupIcon(int groupId);
QString groupCard(int groupId);
QString groupMark(int groupId);
QString clearStamp(int groupId);
QString courseCountTag();

QString levelBadge(int level);
QString gradeStamp(Grade grade);
QString learnerPicture();
QString mentorPicture(const Mentor& mentor);

} // namespace pelinor::service::paths
