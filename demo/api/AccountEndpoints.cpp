/*
 * Handles logging in, signing up, the learner's settings, the list of mentors and the reset of
 * study. Handlers read call.query, work on the database and fill call.reply; a failure is thrown
 * as a Refusal, whose Shown tells the app where to put the message. Logging in and signing up take
 * two steps: the first checks the request and its allowance and leaves a Hashing behind, and its
 * `then` finishes the work in a later Call. So `then` captures values and uses the Call that it is
 * given, not the first one.
 */
#include "api/Endpoints.h"

#include "api/Refusal.h"
#include "media/MediaPaths.h"
#include "store/Credentials.h"
#include "store/KnownClients.h"

#include <algorithm>
#include <memory>

namespace pelinor::service::endpoints {
namespace {

using namespace std::chrono_literals;

// In whole seconds, at least one, and no longer than the longest wait between tries, so that the
// message stays one line beside the password.
std::chrono::seconds shownWait(std::chrono::steady_clock::duration wait)
{
    // Rounding up keeps the shown wait from ending too early: 1.2 s shows as 2. A wait of zero
    // shows as 1, and one of 900 s as 300.
    return std::clamp(std::chrono::ceil<std::chrono::seconds>(wait), 1s, 300s);
}

Refusal tooManyLogins(std::chrono::steady_clock::duration wait)
{
    return {QString("로그인 시도가 많아 %1초 기다려 주세요.").arg(shownWait(wait).count()),
            Refusal::Shown::BesidePassword};
}

Refusal tooManySignUps(std::chrono::steady_clock::duration wait)
{
    return {QString("가입 신청이 많아 %1초 뒤에 다시 해 주세요.").arg(shownWait(wait).count()),
            Refusal::Shown::InMessage};
}

void require(bool holds, const char* complaint)
{
    if (!holds)
        throw Refusal{complaint, Refusal::Shown::InMessage};
}

// The app shows the message of a refused change of settings or reset, and stays where it is.
template <class Change>
void refusingInAMessage(Change change)
{
    try {
        change();
    } catch (Refusal& refusal) {
        // Caught by reference, so the bare throw passes on the same exception, with its message
        // and other fields as they were.
        refusal.shown = Refusal::Shown::InMessage;
        throw;
    }
}

} // namespace

void logIn(Call& call)
{
    const Accounts accounts(call.database);
    const QString login = call.query.text("mID");
    if (login.isEmpty())
        throw Refusal{"아이디를 입력해 주세요.", Refusal::Shown::BesideId};
    const auto id = accounts.idOf(login);
    if (!id)
        throw Refusal{"등록되지 않은 아이디입니다.", Refusal::Shown::BesideId};
    // Known means remembered after an earlier successful login. It bears on the admission here and
    // on the hash's rank below.
    const bool isKnown = KnownClients(call.database).contains(*id, call.client);
    // Admission comes before a hash is queued, so a try that is turned away costs no hashing.
    auto admission = call.logins.admit(*id, call.client, isKnown);
    if (!admission.admitted)
        throw tooManyLogins(admission.wait);
    // value() relies on idOf() having just found this ID in the same transaction.
    const Password stored = accounts.password(*id).value();
    // Shared, as the hashing's step must be copyable; the try ends with its last copy at the
    // latest, unjudged if the queue had no room for it.
    call.afterHashing({
        .digest = call.query.text("mPW").toUtf8(),
        .salt = stored.salt,
        .then =
            [id = *id, stored,
             admitted = std::make_shared<LoginThrottle::Try>(std::move(*admission.admitted))](
                Call& call, const QByteArray& hash) {
                // The salt and this hash come from one read, so they remain a pair even if the
                // account changes while the digest is being hashed.
                if (hash != stored.hash) {
                    // Judged before the throw, which ends the step. Api::run stores the streaks on
                    // its way out all the same.
                    admitted->fail();
                    throw Refusal{"비밀번호가 맞지 않습니다.", Refusal::Shown::BesidePassword};
                }
                admitted->succeed();
                KnownClients(call.database).remember(id, call.client);
                call.reply.add("userIdx", id.text());
            },
        .rank = isKnown ? Hasher::Rank::KnownLogin : Hasher::Rank::Login,
        .whose = id->text(),
        .whenBusy = tooManyLogins,
    });
}

void signUp(Call& call)
{
    const SignUp form{
        .login = call.query.text("mId"),
        .digest = call.query.text("mPass").toUtf8(),
        .name = call.query.text("mName"),
        .mobile = call.query.text("mMobile"),
        .wantsSms = call.query.flag("mInfoSMS"),
    };
    constexpr auto kTaken = "이미 사용 중인 아이디입니다.";
    require(isValidLogin(form.login), "아이디는 영문, 숫자 5~12자로 입력해 주세요.");
    require(isValidDigest(form.digest), "비밀번호를 다시 입력해 주세요.");
    require(isValidName(form.name), "이름을 다시 입력해 주세요.");
    require(isValidMobile(form.mobile), "전화번호를 다시 입력해 주세요.");
    require(!Accounts(call.database).idOf(form.login), kTaken);
    // Taken last, once the form and the ID have passed, so a typing mistake uses up none of the
    // address's sign-ups. A wait above zero means that there is none to take now.
    if (const auto wait = call.signUps.take(call.client); wait > wait.zero())
        throw tooManySignUps(wait);
    // Made here because the same salt must go both to the hasher and into the stored password.
    const QByteArray salt = Accounts::newSalt();
    // Another sign-up may take the ID while this one's hash is made.
    call.afterHashing({
        .digest = form.digest,
        .salt = salt,
        .then =
            [form, salt](Call& call, const QByteArray& hash) {
                Accounts accounts(call.database);
                // The check and create() share the second step's transaction; the check in the
                // first step just spares a needless hash.
                require(!accounts.idOf(form.login), kTaken);
                accounts.create(form, {salt, hash});
            },
        .rank = Hasher::Rank::SignUp,
        .whose = "new " + form.login.toLower(), // Never a key's text, which has no space.
        // Not judged, so it does not count against the address.
        .whenBusy =
            [&signUps = call.signUps,
             client = call.client](std::chrono::steady_clock::duration wait) {
                // Holds nothing of the Call itself: the client is a copy, and signUps refers to
                // the Api's own member, which is destroyed after the hasher.
                signUps.giveBack(client);
                return tooManySignUps(wait);
            },
    });
}

void readSettings(Call& call)
{
    const Settings settings = Accounts(call.database).settings(call.learner().id);
    call.reply.child("sound")
        .add("volumeBGM", settings.musicVolume)
        .add("volumeEffect", settings.effectVolume);
    call.reply.child("playing")
        .add("allowMyWordAuto", settings.cardAuto)
        .add("speedMyWord", settings.cardSpeed)
        .add("speedMiniGame", settings.gameSpeed);
    call.reply.child("etc").add("vocaMentor", settings.mentor);
}

// The settings screen and the mentor choice share this address.
void storeSettings(Call& call)
{
    // The learner's look-up is inside the wrapper too, so a refusal from it is also shown in a
    // message.
    refusingInAMessage([&call] {
        Accounts accounts(call.database);
        const Key id = call.learner().id;
        // Starts from the stored settings, because either kind of request brings just a part of
        // them while store() takes them whole.
        Settings settings = accounts.settings(id);
        // The presence of vmIdx marks a mentor choice, and the other parameters are then ignored.
        // Without it, the five of the settings screen are read.
        if (call.query.has("vmIdx")) {
            settings.mentor = call.query.integer("vmIdx");
            // Refused before store() is reached, so an unknown mentor leaves the settings as they
            // were.
            if (std::ranges::count(call.catalog.mentors, settings.mentor, &Mentor::id) == 0)
                Query::refuse("vmIdx");
        } else {
            settings.musicVolume = call.query.real("volBGM", 0, 100);
            settings.effectVolume = call.query.real("volEffect", 0, 100);
            settings.cardAuto = call.query.integer("allowMWA", 0, 1);
            settings.cardSpeed = call.query.integer("speedMW", 0, 2);
            settings.gameSpeed = call.query.integer("speedMG", 0, 2);
        }
        accounts.store(id, settings);
    });
}

void listMentors(Call& call)
{
    for (const Mentor& mentor : call.catalog.mentors) {
        // The picture's path is joined to contentUrl() here, whereas addWord() and listCourses()
        // send theirs without it.
        call.reply.child("mentor")
            .add("vmIdx", mentor.id)
            .add("mentorName", mentor.name)
            .add("selectImage", call.site.contentUrl() + paths::mentorPicture(mentor));
    }
}

void resetStudy(Call& call)
{
    refusingInAMessage([&call] { call.study().reset(); });
}

} // namespace pelinor::service::endpoints
