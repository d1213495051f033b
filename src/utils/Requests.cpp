#include "utils/Requests.h"

#include "common/BuildSettings.h"
#include "runtime/net/Digest.h"
#include "utils/KovUtil.h"

#include <QLocale>
#include <QUrl>

namespace pelinor {
namespace {

struct Parameter {
    Parameter(const char* name, std::optional<QString> value) : name(name), value(std::move(value))
    {
    }
    Parameter(const char* name, double number) : Parameter(name, numberText(number)) {}
    Parameter(const char* name, int number) : Parameter(name, QString::number(number)) {}

    const char* name;
    std::optional<QString> value; // Nothing leaves the parameter out.
};

struct Row {
    Id id;
    Request::Kind kind;
    QString base;
    std::vector<Parameter> query;
};

// The service expects one byte for each character: the low half of its UTF-16 code unit.
QString passwordDigest(const QString& password)
{
    QByteArray bytes;
    for (const QChar each : buildSettings::salt() + password)
        bytes += char(each.cell());
    return sha256Base64(bytes);
}

std::vector<Row> table(const Data& d)
{
    using enum Request::Kind;
    const auto view = [&d](const char* key) { return d.xmlURL["pageView"][key].text().trimmed(); };
    const auto act = [&d](const char* key) { return d.xmlURL["pageAct"][key].text().trimmed(); };

    const Parameter pIdx("pIdx", d.pIdx);
    const Parameter course("courseIdx", d.courseIdx);
    const Parameter day("dayOrder", d.dayOrder);
    const Parameter word("vocaIdx", d.vocaIdx);
    const Parameter record("logCellSubIdx", d.logCell);
    const Parameter device("deviceType", d.deviceType);
    const Parameter detail("deviceDetail", d.deviceDetail);
    const Parameter lastWord("currentCellOrder",
                             d.currentWord < 0 ? std::nullopt
                                               : std::optional(QString::number(d.currentWord + 1)));
    const QString digest = passwordDigest(d.mPW);
    const std::vector<Parameter> myWords{
        pIdx,
        {"sType", d.myWordListType},
        {"sOpt", d.myWordOrder + 1},
        {"sOpt2", d.myWordType == 0 ? "A" : QString::number(d.myWordType)},
        {"sStart", d.myWordPageNum},
        device};

    // clang-format off
    return {
        {Data::CONTENT_LOADING, Read, buildSettings::serviceUrl() + "/xmlPelinor/setInfo.php", {device}},
        {Data::CONTENT_LOGIN, Read, view("url_loginChk"), {{"mID", d.mID}, {"mPW", digest}, device}},
        {Data::CONTENT_JOIN, Submit, view("url_userJoin"),
            {{"mId", d.mID}, {"mPass", digest}, {"mName", d.mName}, {"mMobile", d.mMobile}, device,
             {"mInfoSMS", d.mInfoSMS}}},
        {Data::CONTENT_SETUP, Read, view("url_setUp"), {pIdx, device}},
        {Data::CONTENT_SELECT_COURSE, Read, view("url_selectCourse"), {pIdx, device}},
        {Data::CONTENT_BIZ_COURSE, Read, view("url_selectDay"), {pIdx, course, device}},
        {Data::CONTENT_SELECT_WORD_KNOW, Read, view("url_selectWordKnown"), {pIdx, course, day, device}},
        {Data::CONTENT_SELECT_WORD, Read, view("url_selectWord"), {pIdx, course, day, device, lastWord}},
        {Data::CONTENT_EPISODE_WORD, Read, view("url_wordInfo"),
            {pIdx, course, day, {"cellOrder", d.cellOrder}, device, detail}},
        {Data::CONTENT_EPISODE_SKIP, Change, act("url_skipAct"), {record, device}},
        {Data::CONTENT_EPISODE_SUMMARY, Report, view("url_wordSummary"),
            {record, {"rLife", d.gameLife}, device}},
        {Data::CONTENT_BOSS_COURSE, Read, view("url_gameBoss"), {pIdx, course, day, device, detail}},
        {Data::CONTENT_BOSS_CLEAR, Report, act("url_gameBossClearAct"),
            {record, {"rW", d.bossGameWrongCount}, {"sCB", d.bossGameComboBonus},
             {"rCB", d.bossGameMaxCombo}, device}},
        {Data::CONTENT_DAY_CLEAR, Read, view("url_dayClear"), {pIdx, course, day, device}},
        {Data::CONTENT_COURSE_CLEAR, Read, view("url_courseClear"), {pIdx, course, device}},
        {Data::CONTENT_SELECT_WORD_KNOW_VIDEO, Read, view("url_myWordInfo"), {pIdx, course, word, device}},
        {Data::CONTENT_MY_WORDVIDEO, Read, view("url_myWordInfo"), {pIdx, word, device}},
        {Data::CONTENT_MY_WORD, Read, view("url_myWordList"), myWords},
        {Data::CONTENT_MY_WORDCARD, Read, view("url_myWordList"), myWords},
        {Data::CONTENT_MANAGEMENT_SUMMARY, Read, view("url_myInformation"), {pIdx}},
        {Data::CONTENT_MANAGEMENT_REPORT, Read, view("url_myStudyHistory"), {pIdx}},

        {Data::ACT_KNOW_WORD, Change, act("url_knowWordAct"), {pIdx, course, day, {"kwStr", d.kwStr}}},
        {Data::ACT_SCRAP, Change, act("url_scrapAct"), {pIdx, word, {"isScraped", d.isScraped}, device}},
        {Data::ACT_SETUP, Change, act("url_setUpAct"),
            {pIdx, {"volEffect", d.soundVolume}, {"volBGM", d.musicVolume},
             {"allowMWA", d.cardAuto}, {"speedMW", d.cardSpeed},
             {"speedMG", d.gameSpeed}, device}},
        {Data::ACT_RESET, Change, act("url_resetAct"), {pIdx, device}},

        // Only other editions send these.
        {Data::CONTENT_SELECT_MENTOR, Read, view("url_mentorSelect"), {detail}},
        {Data::CONTENT_MENTOR_MOV, Read, view("url_mentorMov"), {pIdx, course, day, device, detail}},
        {Data::CONTENT_MENTOR_MOV_CLEAR, Change, view("url_mentorMovClear"), {record, device, detail}},
        {Data::CONTENT_MANAGEMENT_MENTORMOV, Read, view("url_myMentorMov"), {pIdx, device}},
        {Data::ACT_MENTOR_SETUP, Change, act("url_setUpAct"), {pIdx, {"vmIdx", d.mentorIdx}, device}},
        {Data::ACT_VOCA_BOX, Change, act("url_vocaBoxAct"),
            {word, {"dispTime", d.vocaBox.dispTime}, {"startX", d.vocaBox.startX},
             {"startY", d.vocaBox.startY}, {"endX", d.vocaBox.endX}, {"endY", d.vocaBox.endY},
             {"dispTime2", d.vocaBox.dispTime2}, device}},
    };
    // clang-format on
}

QString queryOf(const std::vector<Parameter>& parameters)
{
    QStringList pairs;
    for (const auto& [name, value] : parameters) {
        if (value)
            pairs << name + ('=' + QUrl::toPercentEncoding(*value));
    }
    return pairs.join('&');
}

QString withQuery(const QString& address, const QString& query)
{
    if (query.isEmpty())
        return address;
    return address + (address.contains('?') ? '&' : '?') + query;
}

} // namespace

QString numberText(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

std::optional<Request> requestFor(Id id, const Data& state)
{
    for (const Row& row : table(state)) {
        if (row.id == id)
            return Request{id, row.kind, row.base, queryOf(row.query)};
    }
    return std::nullopt;
}

QString withSuffixes(const QString& address, const Data& state)
{
    return withQuery(address,
                     queryOf({{"temp", KovUtil::getRandomNumber(10)}, {"lcv", state.version}}));
}

QString Request::address() const
{
    return withQuery(base, query);
}

} // namespace pelinor
