/*
 * Builds the path of each media file from an id, level or grade, without looking at the disk. The
 * paths start with a slash, so MediaMaker and Recorder append them straight to the folder.
 */
#include "media/MediaPaths.h"

namespace pelinor::service::paths {
namespace {

QString in(const char* folder, int id, const char* file)
{
    // The arguments "group", 3 and "card.png" give /group/3/card.png.
    return QString("/%1/%2/%3").arg(folder).arg(id).arg(file);
}

} // namespace

QString wordPicture(const Word& word)
{
    return in("word", word.id, "picture.png");
}

QString wordIcon(const Word& word)
{
    return in("word", word.id, "icon.png");
}

QString wordSound(const Word& word)
{
    return in("word", word.id, "word.mp3");
}

QString sentenceSound(const Word& word)
{
    return in("word", word.id, "sentence.mp3");
}

QString movie(const Word& word)
{
    return in("word", word.id, "movie.mp4");
}

QStringList allOf(const Word& word)
{
    return {wordPicture(word), wordIcon(word), wordSound(word), sentenceSound(word), movie(word)};
}

QString groupIcon(int groupId)
{
    return in("group", groupId, "icon.png");
}

QString groupCard(int groupId)
{
    return in("group", groupId, "card.png");
}

QString groupMark(int groupId)
{
    return in("group", groupId, "mark.png");
}

QString clearStamp(int groupId)
{
    return in("group", groupId, "stamp.png");
}

QString courseCountTag()
{
    return "/group/tag.png";
}

QString levelBadge(int level)
{
    // Level 30 gives level-21.png. Levels below 1 are not raised, and MediaMaker draws badges from
    // 1 up.
    return QString("/award/level-%1.png").arg(std::min(level, kTopBadgeLevel));
}

QString gradeStamp(Grade grade)
{
    // The enumerator's number is in the name, so reordering Grade would point existing files at
    // other grades.
    return QString("/award/grade-%1.png").arg(int(grade));
}

QString learnerPicture()
{
    return "/people/learner.png";
}

QString mentorPicture(const Mentor& mentor)
{
    return QString("/people/mentor-%1.png").arg(mentor.id);
}

} // namespace pelinor::service::paths
