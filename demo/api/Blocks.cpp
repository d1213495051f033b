/*
 * Appends to a reply the elements that describe a word, its script, word counts and a level. An
 * Element is passed by value but acts as a handle: what is added through the copy lands in the
 * same reply, so callers may chain on the result or ignore it.
 */
#include "api/Blocks.h"

#include "media/MediaPaths.h"
#include "store/Cues.h"

namespace pelinor::service {
namespace {

QString highlighted(const Sentence& sentence)
{
    // The parts are escaped before the tags go round them. One arg() call fills all three places
    // in a single pass, so a "%3" within a sentence is left alone.
    return QString(R"(%1<font color="#FFC83D">%2</font>%3)")
        .arg(sentence.before.toHtmlEscaped(), sentence.word.toHtmlEscaped(),
             sentence.after.toHtmlEscaped());
}

} // namespace

Element addWord(Element parent, const Word& word)
{
    return parent.add("vocaIdx", word.id)
        .add("expression", word.expression)
        .add("meaning", word.meaning.text)
        .add("vocaClass", int(word.meaning.partOfSpeech))
        .add("meaning2", word.secondMeaning.text)
        .add("vocaClass2", int(word.secondMeaning.partOfSpeech))
        .add("charImage", paths::wordIcon(word))
        .add("vocaImage", paths::wordPicture(word))
        .add("vocaSound", paths::wordSound(word));
}

Element addScrapMark(Element parent, const Word& word, const WordLists& lists)
{
    return parent.addFlag("isScraped", lists.listOf(word) == List::Scrapped);
}

Element addScript(Element parent, const Word& word, Database& database)
{
    const Cue cue = loadCue(database, word);
    parent.add("scriptEng", highlighted(word.english))
        .add("scriptKor", highlighted(word.korean))
        .child("vocaBox")
        .add("dispTime", cue.first.count())
        .add("dispTime2", cue.second.count())
        .add("startX", cue.start.x())
        .add("startY", cue.start.y())
        .add("endX", cue.end.x())
        .add("endY", cue.end.y());
    // The chain above ends inside vocaBox, so returning its result would put the caller's next
    // elements in there.
    return parent;
}

Element addCounts(Element parent, const WordCounts& counts)
{
    return parent.add("cntStudy", counts.studied)
        .add("cntComplete", counts.memorised)
        .add("cntScrap", counts.scrapped);
}

Element addLevel(Element parent, const Level& level)
{
    return parent.add("pLevel", level.number)
        .add("pExp", level.experience)
        .add("maxExp", level.needed)
        .add("levelPercent", level.percent());
}

} // namespace pelinor::service
