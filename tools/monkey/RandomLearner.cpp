/*
 * Plays a learner at random against the app, one spell of actions after another. Each spell draws
 * a fault rate and a patience, acts until its end, then switches the faults off and walks back to
 * the course list, checking marks at every step. The choices come from one seeded Dice, so an
 * added, dropped or reordered draw changes everything that follows for the same seed. Actions pass
 * through note, which keeps the recent history for failure reports and turns QML warnings into
 * exceptions.
 */
#include "RandomLearner.h"

#include "ShownMarks.h"
#include "runtime/display/ItemTree.h"
#include "runtime/display/PointerRouter.h"
#include "runtime/net/Http.h"
#include "utils/KovUtil.h"

#include <QQuickWindow>

namespace pelinor::monkey {
namespace {

using Movies = harness::FakeMovieServer;

// In order of preference.
const QStringList kWaysOut{"closeBtn", "backBtn", "listBtn", "loginBtn", "btn2", "btn"};
// Names that tapSomething passes over as often as the spell's patience says, so that a spell can
// stay on one screen or movie for long.
const QStringList kLeadsAway{"closeBtn",  "backBtn",  "listBtn",   "skipBtn",
                             "logoutBtn", "hitVideo", "repeatBtn", "movBtn"};
const QStringList kStages{"EpisodeCard", "EpisodeSummary", "CrusherGame", "SliderGame",
                          "SpinnerGame", "SequencerGame",  "BossGame",    "BossGameClearContainer",
                          "LevelUpPopup"};
const QStringList kThingsToType{"haneul", "a", "01012345678", "하늘", "a b&c=%", "'\"\\", "😀"};
const QStringList kSignUpIds{"haneul", "byeol_01", "dal-9", "namu22"};
constexpr size_t kHistoryLength = 40;
// Indexed by the Behaviour value in troubleTheMovieServer, so the order must follow that enum.
const QStringList kMovieBehaviours{"plays",     "missing", "unreachable", "silent",
                                   "cut short", "garbled", "stalls",      "away"};

} // namespace

RandomLearner::RandomLearner(quint32 seed, bool isVerbose)
    : dice_(seed), saboteur_(app_.service, seed), isVerbose_(isVerbose)
{
    KovUtil::seed(seed);
    // checkMarks compares the screens with these marks, so the service has to remember what the
    // app tells it.
    app_.service.keepsMarks = true;
    // An ID is taken once it has signed up.
    app_.service.on("url_userJoin", [this](const harness::HttpRequest& request) {
        // takenIds_ begins with "haneul", so that ID is refused even at the first try, while
        // "namu22" passes once and is refused from then on.
        const QString id = request.value("mId");
        if (takenIds_.contains(id))
            return harness::HttpResponse(
                "<reply><returnStatus>FAIL</returnStatus>"
                "<errorMsg>이미 사용 중인 아이디입니다.</errorMsg></reply>");
        takenIds_ << id;
        return harness::HttpResponse("<reply><returnStatus>PASS</returnStatus></reply>");
    });
    // A short, small movie leaves more of the run for what follows it.
    QFile sample(":/video/sample.flv");
    sample.open(QIODevice::ReadOnly);
    app_.movies.flv = sample.readAll();
}

void RandomLearner::run(int actions)
{
    app_.launch();
    while (actionsDone_ < actions) {
        // A rate of 0 gives some spells without any faults, and a patience of 0 gives a learner
        // who never holds back.
        saboteur_.faultRate = dice_.pick(std::array{0., 0.03, 0.1, 0.3});
        patience_ = dice_.pick(std::array{0., 0.8, 0.97, 0.99});
        // A spell lasts 30 to 329 actions, cut off at the end of the run. With 1000 wanted, 900
        // done and a draw of 299, it would end at 1229 and so ends at 1000.
        const int spellEnd = std::min(actions, actionsDone_ + 30 + dice_.below(300));
        // No screen of words is left from before, so whatever the app was told wrongly is gone.
        app_.service.misinformed.clear();
        saboteur_.stirMarks(dice_);
        if (isHome() && dice_.chance(0.6))
            takeAShortCut();
        while (actionsDone_ < spellEnd)
            act();
        // The walk home taps without going through act, so its steps do not count towards the
        // actions.
        findTheWayHome();
        app_.screenshot();
        app_.service.requests.clear();
        app_.sounds.clear();
    }
}

QImage RandomLearner::screenshot()
{
    return stage().window().grabWindow();
}

// Random taps alone would seldom get to the screens at the far end of a course.
void RandomLearner::takeAShortCut()
{
    note("short cut");
    app_.open(Data::CONTENT_SELECT_WORD);
    // The word episode stands three times among six entries, so half of the short cuts lead there.
    app_.open(dice_.pick(std::array{Data::CONTENT_EPISODE_WORD, Data::CONTENT_EPISODE_WORD,
                                    Data::CONTENT_EPISODE_WORD, Data::CONTENT_BOSS_COURSE,
                                    Data::CONTENT_DAY_CLEAR, Data::CONTENT_COURSE_CLEAR}));
}

void RandomLearner::note(const QString& action)
{
    // The screen, dialog and action are filled in by a single arg call, so a percent sign with a
    // digit inside the action is not taken for a place to fill.
    const QString line =
        QString("%1 %2 %3: %4")
            .arg(actionsDone_)
            .arg(QLatin1String(app_.screen()), QLatin1String(app_.dialog()), action);
    if (isVerbose_)
        std::printf("%s\n", qUtf8Printable(line));
    history_.push_back(line);
    if (history_.size() > kHistoryLength)
        history_.pop_front();
    // Warnings are collected here and not where they arise, so one usually belongs to the action
    // noted before the latest.
    if (const QStringList warnings = harness::Process::takeQmlWarnings(); !warnings.isEmpty())
        throw std::runtime_error(warnings.first().toStdString());
}

// Lists up to the last 40 actions, oldest first, and always throws.
void RandomLearner::fail(const QString& problem) const
{
    QString report = problem + "\nThe latest actions:";
    for (const QString& line : history_)
        report += "\n  " + line;
    throw std::runtime_error(report.toStdString());
}

void RandomLearner::act()
{
    ++actionsDone_;
    ++seen_[app_.screen()];
    // Searching the tree for stages is done on every eighth action only, and a hit counts as
    // eight, which keeps the figures comparable with those of the screens: three hits give 24.
    // Adding 0 still creates the entry, so a stage that never came up is listed with 0.
    if (actionsDone_ % 8 == 0) {
        for (const QString& name : kStages)
            seen_[name] += itemTree::find(stage().item(), name) ? 8 : 0;
    }

    // A patient learner keeps their hands off the movie, which any tap would pause.
    const bool isWatching = app_.sounding().join("").contains("mp4:") && dice_.chance(patience_);
    // 99 lands in the last branch, the wait. Otherwise the bounds share out 100 rolls: 43 tap a
    // target, 9 tap anywhere, 8 drag, 3 turn the wheel, 5 type, 3 meddle with the window, 4
    // trouble the movie server and 25 wait.
    const int roll = isWatching ? 99 : dice_.below(100);
    if (roll < 43) {
        tapSomething();
    } else if (roll < 52) {
        tap({"anywhere", anywhere()});
    } else if (roll < 60) {
        note("drag");
        // Each point is drawn in its own statement, because C++ leaves the order of evaluating
        // call arguments open and the same seed must give the same drag.
        const QPointF from = anywhere();
        const QPointF to = anywhere();
        app_.drag(from, to, Duration(dice_.between(10, 120)));
    } else if (roll < 63) {
        turnTheWheel();
    } else if (roll < 68) {
        typeSomething();
    } else if (roll < 71) {
        meddleWithTheWindow();
    } else if (roll < 75) {
        troubleTheMovieServer();
    } else {
        note("wait");
        // About one wait in 500 draws from the long range, up to 16000; the rest stay below 700.
        app_.advance(Duration(dice_.between(1, dice_.chance(0.002) ? 16000 : 700)));
    }
}

void RandomLearner::tapSomething()
{
    const std::vector<Target> targets = reachableTargets();
    if (targets.empty())
        return tap({"anywhere", anywhere()});
    const Target target = dice_.pick(targets);
    const bool holdsBack = kLeadsAway.contains(target.name) && dice_.chance(patience_);
    // While a popup is open the button is tapped after all, since it may be the only way to close
    // it.
    if (holdsBack && !data().isPopup) {
        note("hesitate");
        app_.advance(100ms);
    } else {
        tap(target);
    }
}

void RandomLearner::troubleTheMovieServer()
{
    app_.service.releaseAll();
    // Movies go wrong twice as often as replies: a fault rate of 0.3 gives 0.6. At 0 the chance
    // never comes true, so the server plays.
    const bool isFaulty = dice_.chance(2 * saboteur_.faultRate);
    const auto behaviour =
        isFaulty ? Movies::Behaviour(dice_.below(Movies::Away + 1)) : Movies::Plays;
    const double share = dice_.between(0.05, 0.95);
    // Counted from the app's own clock, which the harness advances, so the moment does not depend
    // on how fast the run goes.
    const Time backAt = app_.clock.moment + toTime(Duration(dice_.between(500, 25000)));
    note(QString("the service catches up; the movie server: %1, share %2, back at %3 s")
             .arg(kMovieBehaviours[behaviour])
             .arg(share, 0, 'f', 2)
             .arg(double(backAt.count()) / 1e6, 0, 'f', 1));
    app_.movies.behaviour = behaviour;
    app_.movies.share = share;
    app_.movies.setBackAt(backAt);
}

void RandomLearner::turnTheWheel()
{
    const std::vector<Target> targets = reachableTargets();
    const Target target =
        targets.empty() || dice_.chance(0.3) ? Target{"anywhere", anywhere()} : dice_.pick(targets);
    const int notches = dice_.pick(std::array{-5, -2, -1, 1, 2, 5});
    note(QString("turn the wheel %1 over %2 at %3, %4")
             .arg(notches)
             .arg(target.name)
             .arg(target.place.x())
             .arg(target.place.y()));
    app_.turnWheel(target.place, notches);
}

// Every field as its checks want it, so that the service gets to answer.
void RandomLearner::fillInTheSignUpForm()
{
    note("fill in the sign-up form");
    const QString id = dice_.pick(kSignUpIds);
    const std::pair<const char*, QString> fields[]{
        {"idText", id},
        {"nameText", dice_.pick(std::array{"하늘", "Byeol"})},
        {"pwText", "secret1"},
        {"pwText2", "secret1"},
        {"telText", dice_.pick(std::array{"01012345678", "0212345678"})},
    };
    for (const auto& [field, text] : fields) {
        // A popup or a missing field ends the attempt, because the fields are tapped by name and
        // must be on the screen. The form is then left half filled for the random actions to go on
        // with.
        if (!app_.shows(field) || data().isPopup)
            return;
        app_.tap(field);
        app_.type(text);
    }
    for (const char* toggle : {"btn0", "btn1"}) {
        // A toggle already at frame 2 is left alone, as another tap could switch it back.
        if (app_.shows(toggle) && app_.frame(toggle) != 2 && !data().isPopup)
            app_.tap(toggle);
    }
    if (app_.shows("joinBtn") && !data().isPopup && dice_.chance(0.7)) {
        note("tap joinBtn as " + id);
        app_.tap("joinBtn");
    }
}

void RandomLearner::typeSomething()
{
    if (app_.screen() == Data::CONTENT_JOIN && dice_.chance(0.3))
        return fillInTheSignUpForm();
    if (dice_.chance(0.25)) {
        // Escape stands twice among the nine, so it comes up in two presses out of nine.
        const auto [key, name] = dice_.pick(
            std::array{std::pair(Qt::Key_Tab, "Tab"), std::pair(Qt::Key_Return, "Return"),
                       std::pair(Qt::Key_Backspace, "Backspace"),
                       std::pair(Qt::Key_Escape, "Escape"), std::pair(Qt::Key_Escape, "Escape"),
                       std::pair(Qt::Key_Left, "Left"), std::pair(Qt::Key_Right, "Right"),
                       std::pair(Qt::Key_Up, "Up"), std::pair(Qt::Key_Down, "Down")});
        note(QString("press %1").arg(name));
        return app_.pressKey(key);
    }
    note("type");
    if (dice_.chance(0.2))
        app_.compose("한", "ㄱ");
    else
        app_.type(dice_.pick(kThingsToType));
}

void RandomLearner::meddleWithTheWindow()
{
    // Each chance applies only if those before it failed: 2% restart, 1.96% resize, about 38% lose
    // the focus and the remaining 58% or so minimise.
    if (dice_.chance(0.02)) {
        note("restart");
        app_.launch();
    } else if (dice_.chance(0.02)) {
        note("resize");
        app_.resizeWindow(dice_.pick(std::array{QSize(1136, 640), QSize(800, 600)}));
    } else if (dice_.chance(0.4)) {
        note("another window takes the focus");
        app_.focusElsewhere();
        app_.advance(Duration(dice_.between(0, 3000)));
        // Held replies are let go before settle, so that it does not have to wait for an answer
        // that is being kept back.
        app_.service.releaseAll();
        app_.settle();
        note("the focus comes back");
        app_.focusBack();
    } else {
        note("minimise");
        app_.minimise();
        app_.advance(Duration(dice_.between(0, 800)));
        app_.service.releaseAll();
        app_.settle();
        app_.restore();
    }
}

bool RandomLearner::isHome() const
{
    return app_.screen() == Data::CONTENT_SELECT_COURSE && app_.shows("settingBtn") &&
           !app_.shows("PopupContainer") && !app_.isBusy();
}

void RandomLearner::findTheWayHome()
{
    // The faults must end before the first step, or being stuck could be blamed on them and not on
    // the app.
    note("the faults stop");
    saboteur_.faultRate = 0;
    app_.movies.behaviour = Movies::Plays;
    app_.service.releaseAll();

    // 80 steps of 400 ms give the app 32 seconds of its own time to get home.
    constexpr int kMostSteps = 80;
    for (int step = 0; step < kMostSteps; ++step) {
        app_.advance(400ms);
        // Comes before the test for home, so that the marks on the course list's own screen and on
        // each one passed are looked at too.
        checkMarks();
        if (isHome())
            return;
        tap(wayOut());
    }
    fail("No way back from " + QString(app_.screen()) + ": " + app_.texts().join(" | "));
}

// Once the app is at rest and asks nothing, any word that it shows must bear the marks that the
// service holds, unless the service's last word on it was changed on the way.
void RandomLearner::checkMarks()
{
    // A request still under way may be about to change a mark on either side, and a popup may
    // cover the words, so nothing is compared yet.
    if (data().isPopup || app_.isBusy() || !http().inFlight().empty())
        return;
    const harness::ScriptedService& service = app_.service;
    for (const auto& [vocaIdx, where, shown] : shownMarks(stage(), service)) {
        const auto held = service.marks.find(vocaIdx);
        if (held == service.marks.end() || service.misinformed.contains(vocaIdx))
            continue;
        // An empty value on either side means not known and passes. "Y" on the screen against a
        // kept "N" fails, while "" against "N" does not.
        const auto compare = [&](const char* mark, const QString& onScreen, const QString& kept) {
            if (!onScreen.isEmpty() && !kept.isEmpty() && onScreen != kept)
                fail(QString("Word %1 shows %2 %3 in %4, but the service holds %5")
                         .arg(vocaIdx, mark, onScreen, where, kept));
        };
        compare("isScraped", shown.isScraped, held->second.isScraped);
        compare("status", shown.status, held->second.status);
    }
}

// Failing a button, a tap beside the fields brings back a form that has slid up for typing.
RandomLearner::Target RandomLearner::wayOut() const
{
    const std::vector<Target> targets = reachableTargets();
    // The order of the names decides, not the place in the tree: a reachable closeBtn is taken
    // before any backBtn.
    for (const QString& name : kWaysOut) {
        if (const auto way = std::ranges::find(targets, name, &Target::name); way != targets.end())
            return *way;
    }
    return {"the margin", {4, 636}};
}

void RandomLearner::tap(const Target& target)
{
    note(QString("tap %1 at %2, %3").arg(target.name).arg(target.place.x()).arg(target.place.y()));
    app_.tapAt(target.place);
}

// The nodes that listen for the pointer and that a tap on their middle would reach.
std::vector<RandomLearner::Target> RandomLearner::reachableTargets() const
{
    std::vector<Target> targets;
    QList<QQuickItem*> unvisited{&stage().item()};
    while (!unvisited.isEmpty()) {
        // Taking from the end visits later siblings, with all that lies in them, before earlier
        // ones. This fixes the order of the targets, on which both the seeded picks and wayOut
        // depend.
        const QQuickItem& item = *unvisited.takeLast();
        if (!item.isVisible())
            continue;
        unvisited += item.childItems();
        const Node* node = Node::of(&item);
        if (!node || !(node->handlesOwnInput() || node->hasListener(Node::CLICK.name) ||
                       node->hasListener(Node::PRESS.name)))
            continue;
        // The router is asked in stage coordinates. A button whose middle lies under something
        // else that takes the pointer gets another node back and is left out.
        const QPointF middle = item.mapToItem(&stage().item(), node->extent().center());
        if (&stage().router().nodeAt(middle) == node)
            targets.push_back({node->name(), middle});
    }
    return targets;
}

QPointF RandomLearner::anywhere()
{
    // Reaches 20 beyond each edge, so some taps and drags start or end outside the stage.
    const double x = dice_.between(-20, Stage::kWidth + 20);
    return {x, dice_.between(-20, Stage::kHeight + 20)};
}

} // namespace pelinor::monkey
