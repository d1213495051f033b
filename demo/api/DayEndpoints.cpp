/*
 * Answers requests about one day's words: three handlers list them with scrap mark and status, and
 * one stores which the learner already knows. Each takes the study from the call first, since
 * opening the day needs it. A word's place in the day's list gives its cell position, so listing
 * and marking must follow the same order.
 */
#include "api/Endpoints.h"

#include "api/Blocks.h"
#include "media/MediaPaths.h"

namespace pelinor::service::endpoints {
namespace {

QString nameOf(CellStatus status)
{
    if (status == CellStatus::Yet)
        return "yet";
    return status == CellStatus::Clear ? "clear" : "skipped";
}

// The three screens that list a day each read their share of the same elements.
void addDayWords(Call& call, const Study& study, const Day& day)
{
    Cell cell{call.course().id, day.number};
    for (const Word* word : day.words) {
        // Raised before use, so that wordSeq and the status looked up belong to the same word.
        ++cell.position;
        Element entry = call.reply.child("word").add("wordSeq", cell.position);
        addWord(entry, *word);
        addScrapMark(entry, *word, study.lists())
            .add("miniGameType", word->game)
            .add("status", nameOf(study.progress().status(cell)))
            .child("character")
            .add("charImage", paths::wordIcon(*word));
    }
}

} // namespace

void listWordsToCheck(Call& call)
{
    const Study study = call.study();
    const Day& day = call.openWordDay(study);
    call.reply.setAttribute("viewType", day.kind == Day::Kind::Pairs ? "MULTI" : "SINGLE");
    addDayWords(call, study, day);
}

void markKnownWords(Call& call)
{
    Study study = call.study();
    const Day& day = call.openWordDay(study);
    const QString marks = call.query.text("kwStr");
    // One 0 or 1 is needed per word: for three words "010" passes, while "01" and "0x0" are
    // refused before anything is marked.
    if (marks.size() != std::ssize(day.words) ||
        marks.count('0') + marks.count('1') != marks.size())
        Query::refuse("kwStr");
    for (int index = 0; index < marks.size(); ++index) {
        // A 0 leaves the word's status as it stands. Positions count from 1, so "010" marks
        // position 2.
        if (marks[index] == '1')
            study.markKnown({call.course().id, day.number, index + 1});
    }
}

void listDayWords(Call& call)
{
    const Study study = call.study();
    const Day& day = call.openWordDay(study);
    // Without a requested position, progress picks the word, or the first if it has none to give.
    const int centred = call.query.has("currentCellOrder")
                            ? call.query.integer("currentCellOrder", 1, int(day.words.size()))
                            : study.progress().nextWord(call.course(), day).value_or(1);
    call.reply.add("currentWord", centred);
    addDayWords(call, study, day);
}

void summariseDay(Call& call)
{
    const Study study = call.study();
    addDayWords(call, study, call.openWordDay(study));
}

} // namespace pelinor::service::endpoints
