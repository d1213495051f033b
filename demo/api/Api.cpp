/*
 * Matches addresses to handlers and turns what they do into answers. answer() finds the endpoint,
 * packs what later steps need into an Asked and calls run(), which gives the step a fresh Reply
 * and Call inside a transaction. Then run() either sends the XML or, if the step left a digest to
 * hash, hands it to the Hasher, whose callback enters run() again with the second step. Refusals
 * from both steps and from a full queue go out through refuse(), which may hold them back; other
 * exceptions are logged and answered with status 500.
 */
#include "api/Api.h"

#include "api/Endpoints.h"
#include "api/Refusal.h"

#include <QScopeGuard>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace pelinor::service {
namespace {

constexpr auto kNewestAppVersion = "8.0";
constexpr auto kXml = "application/xml; charset=utf-8";

// Where the set-up table lists an endpoint. An authoring one changes what every learner sees and
// names no learner, so it is served, and listed with the actions, only on a service for authors.
enum class Section { None, View, Act, Authoring };

} // namespace

// Outside the unnamed namespace because Api.h declares it and Asked refers to it.
struct Endpoint {
    const char* name;
    Section section;
    void (*handle)(Call&);
};

namespace {

// Declared ahead because the table names it and it walks the table itself.
void describeService(Call& call);

// A new endpoint needs just a row here: answer() searches by name, and describeService() lists by
// section. A row with None is served but not listed.
constexpr Endpoint kEndpoints[] = {
    {"setInfo", Section::None, describeService},
    {"fileList", Section::None, endpoints::listCourseFiles},
    {"loginChk", Section::View, endpoints::logIn},
    {"userJoin", Section::View, endpoints::signUp},
    {"setUp", Section::View, endpoints::readSettings},
    {"mentorSelect", Section::View, endpoints::listMentors},
    {"selectCourse", Section::View, endpoints::listCourses},
    {"selectDay", Section::View, endpoints::mapDays},
    {"selectWordKnown", Section::View, endpoints::listWordsToCheck},
    {"selectWord", Section::View, endpoints::listDayWords},
    {"wordInfo", Section::View, endpoints::openEpisode},
    {"wordSummary", Section::View, endpoints::finishEpisode},
    {"gameBoss", Section::View, endpoints::openBoss},
    {"dayClear", Section::View, endpoints::summariseDay},
    {"courseClear", Section::View, endpoints::summariseCourse},
    {"myWordList", Section::View, endpoints::listMyWords},
    {"myWordInfo", Section::View, endpoints::describeMovie},
    {"myInformation", Section::View, endpoints::summariseLearner},
    {"myStudyHistory", Section::View, endpoints::listHistory},
    {"knowWordAct", Section::Act, endpoints::markKnownWords},
    {"scrapAct", Section::Act, endpoints::scrapWord},
    {"setUpAct", Section::Act, endpoints::storeSettings},
    {"resetAct", Section::Act, endpoints::resetStudy},
    {"skipAct", Section::Act, endpoints::skipEpisode},
    {"gameBossClearAct", Section::Act, endpoints::finishBoss},
    {"vocaBoxAct", Section::Authoring, endpoints::storeCue},
};

void describeService(Call& call)
{
    const QString& base = call.site.serviceUrl;
    call.reply.add("version", kNewestAppVersion);
    Element views = call.reply.child("pageView");
    Element acts = call.reply.child("pageAct");
    // For example, loginChk goes under pageView as url_loginChk, with the service's URL followed
    // by /xmlPelinor/loginChk.php.
    for (const auto& [name, section, handle] : kEndpoints) {
        // The authoring test mirrors the one in answer(), so the table lists no address that would
        // not be served.
        if (section == Section::None || (section == Section::Authoring && !call.site.isAuthoring))
            continue;
        (section == Section::View ? views : acts)
            .add(QByteArray("url_").append(name).constData(), base + Api::pathOf(name));
    }
    // The app appends to the pages' queries, so each needs one. No store carries this build.
    call.reply.child("etc")
        .add("url_streamingServer", call.site.streamingUrl)
        .add("url_appMarketLink", QString())
        .add("url_userJoin_policy", base + "/pages/terms.html?lang=ko")
        .add("url_userJoin_personal", base + "/pages/privacy.html?lang=ko");
}

Answer answerFor(const Refusal& refusal, int status)
{
    using Shown = Refusal::Shown;
    // errorMsg has two shapes: a parent of text and position for a message beside a field, or else
    // the bare text. InMessage and Nowhere look alike here and differ in the status that refuse()
    // picks.
    Reply reply("FAIL");
    if (refusal.shown == Shown::BesideId || refusal.shown == Shown::BesidePassword) {
        reply.root()
            .child("errorMsg")
            .add("displayMsg", refusal.message)
            .add("displayPostion", refusal.shown == Shown::BesideId ? "ID" : "PW");
    } else {
        reply.root().add("errorMsg", refusal.message);
    }
    return {status, kXml, reply.toXml()};
}

} // namespace

Api::Api(Database& database, const Catalog& catalog, Site site, Calendar today,
         LoginThrottle::Clock clock, const HashingLimits& hashing, const SignUpLimits& signUps)
    : database_(database), catalog_(catalog), site_(std::move(site)), today_(std::move(today)),
      logins_(clock, &database), signUps_(clock, signUps), guesses_(clock), hasher_(hashing)
{
}

QString Api::pathOf(const QString& endpoint)
{
    return "/xmlPelinor/" + endpoint + ".php";
}

bool Api::answer(const QUrl& url, const QHostAddress& client, const Answerer& reply)
{
    const auto endpoint = std::ranges::find(kEndpoints, url.path(),
                                            [](const Endpoint& each) { return pathOf(each.name); });
    // On an ordinary service an authoring endpoint is treated as an unknown address: the result is
    // false and reply is not called.
    if (endpoint == std::end(kEndpoints) ||
        (endpoint->section == Section::Authoring && !site_.isAuthoring))
        return false;
    // Asked is copied into callbacks that outlive this call. Its endpoint reference stays valid
    // because it points into the static table.
    run({*endpoint, Query(QUrlQuery(url)), client, reply}, endpoint->handle);
    return true;
}

void Api::run(const Asked& asked, const std::function<void(Call&)>& step)
{
    // Set up outside the try, so it runs after the transaction and any catch block, however the
    // step ended. A wrong password throws, yet its streak is stored.
    const auto storeStreaks = qScopeGuard([this] { logins_.store(); });
    try {
        // The step writes into this through xml.root(). If it throws, the half-filled reply is
        // dropped and answerFor() builds another.
        Reply xml("PASS");
        Call call(database_, catalog_, site_, logins_, signUps_, asked.query, asked.client,
                  today_(), xml.root());
        database_.transact([&] { step(call); });
        // Looked at once transact() has returned, so the hash is not queued from inside the
        // transaction.
        if (auto hashing = call.takeHashing()) {
            hasher_.hash(
                hashing->digest, hashing->salt, hashing->rank, hashing->whose,
                [this, asked, then = std::move(hashing->then)](const QByteArray& hash) {
                    // The second step gets its own Call, reply and transaction; anything the first
                    // step added to its reply is not sent.
                    run(asked, [&](Call& call) { then(call, hash); });
                },
                [this, asked, whenBusy = std::move(hashing->whenBusy)](Hasher::Duration wait) {
                    refuse(asked, whenBusy(wait));
                });
            // The answer is left to the callbacks. Falling through would send PASS before the
            // password is judged.
            return;
        }
        asked.reply({200, kXml, xml.toXml()});
    } catch (const Refusal& refusal) {
        refuse(asked, refusal);
    } catch (const std::exception& error) {
        // The cause goes to the log, while the client gets a general message.
        qWarning("%s failed: %s", asked.endpoint.name, error.what());
        asked.reply(answerFor({"서버에 문제가 생겼습니다."}, 500));
    }
}

void Api::refuse(const Asked& asked, const Refusal& refusal)
{
    // A refusal that the app is to show travels with status 200 and FAIL in the body; one shown
    // nowhere gets 400.
    const Answer answer = answerFor(refusal, refusal.shown == Refusal::Shown::Nowhere ? 400 : 200);
    // guessed() is called just for refusals over an unknown key, and returns how long to hold this
    // one back.
    const auto wait =
        refusal.namesUnknownKey ? guesses_.guessed(asked.client) : KeyGuesses::Duration::zero();
    // waits_ is the timer's context, so a waiting answer is dropped when the Api goes. The lambda
    // copies reply and answer, as asked may be gone by then.
    if (wait > KeyGuesses::Duration::zero())
        QTimer::singleShot(wait, &waits_, [reply = asked.reply, answer] { reply(answer); });
    else
        asked.reply(answer);
}

} // namespace pelinor::service
