/*
 * Answers requests about a learner's word lists, cues and progress. The handlers take what they
 * need from the call, whose Query throws a Refusal on a parameter that is missing or out of range,
 * and append their results to the call's reply. storeCue reads its values before it saves, so a
 * bad one leaves nothing stored.
 */
#include "api/Endpoints.h"

#include "api/Blocks.h"
#include "media/MediaPaths.h"
#include "store/Cues.h"

namespace pelinor::service::endpoints {
namespace {

constexpr int kPageSize = 20;
constexpr int kHistoryDates = 7;
// Rank 200 is still sent as it is; 201 and beyond all go out as 999.
constexpr int kLowestRank = 200;
constexpr int kBelowLowestRank = 999;
constexpr double kLatestCue = 3600;

PartOfSpeech filterOf(const Query& query)
{
    // Tested before the number is read, since integer() would refuse a letter.
    if (query.text("sOpt2") == "A")
        return PartOfSpeech::None;
    return PartOfSpeech(query.integer("sOpt2", 1, int(PartOfSpeech::Conjunction)));
}

} // namespace

void listMyWords(Call& call)
{
    const Query& query = call.query;
    const auto list = List(query.integer("sType", 1, int(List::Memorised)));
    const auto order = Order(query.integer("sOpt", 1, int(Order::ReverseAlphabetical)));
    // sStart counts from 1, and the minimum of 1 keeps the unsigned result from wrapping: 21 gives
    // index 20, the start of the second page.
    const std::size_t first = query.integer("sStart", 1) - 1;
    const auto words = call.study().lists().select(list, order, filterOf(query));

    // wordCnt is the size of the whole selection, not of the page below.
    call.reply.add("listType", int(list)).add("wordCnt", int(words.size()));
    // With 45 words, sStart 41 sends indexes 40 to 44; a start past the end sends none.
    for (std::size_t index = first; index < std::min(words.size(), first + kPageSize); ++index) {
        const Word& word = *words[index];
        addWord(call.reply.child("word"), word)
            .add("charImageSub", paths::wordPicture(word))
            .add("vocaSoundSub", paths::sentenceSound(word))
            .add("vocaMovie", paths::movie(word));
    }
}

void scrapWord(Call& call)
{
    call.study().move(call.word(), call.query.flag("isScraped") ? List::Scrapped : List::Memorised);
}

// A word has the same movie in every course, so courseIdx is not needed.
void describeMovie(Call& call)
{
    call.learner();
    const Word& word = call.word();
    addScript(call.reply.add("expression", word.expression), word, call.database)
        .child("vocaMovies")
        .add("vocaMovie", paths::movie(word));
}

void storeCue(Call& call)
{
    const auto time = [&](const char* name) {
        return Seconds(call.query.real(name, -kLatestCue, kLatestCue));
    };
    const auto percent = [&](const char* name) { return call.query.real(name, 0, 100); };
    // Braces are evaluated from left to right, so the first bad value among these is the one that
    // the refusal names.
    saveCue(call.database, call.word(),
            {time("dispTime"),
             time("dispTime2"),
             {percent("startX"), percent("startY")},
             {percent("endX"), percent("endY")}});
}

void summariseLearner(Call& call)
{
    const Study study = call.study();
    const Level level = levelAt(study.learner().experience);
    const int rank = Accounts(call.database).rank(study.learner());
    addCounts(call.reply, study.lists().counts())
        .add("player", study.learner().name)
        .add("userImage", paths::learnerPicture())
        .add("mLevel", level.number)
        .add("mLevelPercent", level.percent())
        .add("mRank", rank > kLowestRank ? kBelowLowestRank : rank);
}

void listHistory(Call& call)
{
    for (const auto& [date, counts] : call.study().lists().history(kHistoryDates))
        addCounts(call.reply.child("dailyHistory").add("dispDate", date.toString("MM.dd")), counts);
}

} // namespace pelinor::service::endpoints
