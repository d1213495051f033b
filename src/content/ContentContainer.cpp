/*
 * Switches between the app's full screens and decides where the back button leads. addContent()
 * looks the screen up in kScreens, removes the old page, updates the ids in Data, runs the side
 * effects and only then fetches and shows the new page. backContent() looks up the current id in
 * kWaysBack, whose entries mostly end in another addContent(). Both tables work on currentContent,
 * prevContent and backContent in Data, so the order in which these change matters.
 */
#include "content/ContentContainer.h"

#include "bizCourse/BizCourse.h"
#include "bossCourse/BossCourse.h"
#include "clear/CourseClear.h"
#include "clear/DayClear.h"
#include "common/Screen.h"
#include "content/JoinContainer.h"
#include "content/LoadingContainer.h"
#include "content/LoginContainer.h"
#include "content/MainContainer.h"
#include "content/SetupContainer.h"
#include "episode/Episode.h"
#include "management/Management.h"
#include "myWord/MyWordContainer.h"
#include "myWord/components/MentorVideo.h"
#include "myWord/components/MyWordVideo.h"
#include "runtime/device/Device.h"
#include "selectCourse/SelectCourse.h"
#include "selectMentor/SelectMentor.h"
#include "selectWordKnow/SelectWordKnow.h"
#include "selectWords/SelectWords.h"

#include <unordered_map>

namespace pelinor {
namespace {

// Gives each page class a plain function for the table, so that a page is asked for when its
// screen opens and not when the table is built.
template <class Page>
PageSprite& page()
{
    return Page::getInstance();
}

// clang-format off
void showBusy() { busy().addLoading(); }
void forgetWord() { data().currentWord = -1; }
void stopMusic() { sound().stopBgm(); }
void playBasicMusic() { sound().playBgm(SoundComponent::BGM_BASIC); }
void playCourseMusic() { sound().playBgm(SoundComponent::BGM_COURSE()); }
void playBossMusic() { sound().playBgm(SoundComponent::BGM_BOSSGAME); }
// clang-format on

void forgetChoices()
{
    data().courseGroupIdx = -1;
    data().mentorName.clear();
    data().mentorIdx.clear();
}

// What a screen needs on opening: its page, and the actions to run in the listed order before that
// page is fetched.
struct ScreenRow {
    PageSprite& (*page)();
    std::vector<void (*)()> sideEffects;
};

// An id needs a row here before it can be passed to addContent(). The word list and the word cards
// share one page class, which is told the screen by setPosition().
const std::unordered_map<Id, ScreenRow> kScreens{
    {Data::CONTENT_LOADING, {page<LoadingContainer>}},
    {Data::CONTENT_LOGIN, {page<LoginContainer>, {forgetChoices, stopMusic}}},
    {Data::CONTENT_JOIN, {page<JoinContainer>, {showBusy}}},
    {Data::CONTENT_MANAGEMENT, {page<Management>}},
    {Data::CONTENT_SELECT_COURSE, {page<SelectCourse>, {forgetWord, showBusy, playBasicMusic}}},
    {Data::CONTENT_BIZ_COURSE, {page<BizCourse>, {forgetWord, showBusy, playCourseMusic}}},
    {Data::CONTENT_SELECT_WORD_KNOW, {page<SelectWordKnow>, {showBusy}}},
    {Data::CONTENT_SELECT_WORD, {page<SelectWords>, {showBusy, playCourseMusic}}},
    {Data::CONTENT_EPISODE_WORD, {page<Episode>, {stopMusic, showBusy}}},
    {Data::CONTENT_BOSS_COURSE, {page<BossCourse>, {playBossMusic, showBusy}}},
    {Data::CONTENT_MY_WORD, {page<MyWordContainer>, {showBusy}}},
    {Data::CONTENT_MY_WORDCARD, {page<MyWordContainer>, {showBusy}}},
    {Data::CONTENT_DAY_CLEAR, {page<DayClear>, {forgetWord}}},
    {Data::CONTENT_COURSE_CLEAR, {page<CourseClear>}},
    {Data::CONTENT_SETUP, {page<SetupContainer>}},
    {Data::CONTENT_SELECT_MENTOR, {page<SelectMentor>}},
    {Data::CONTENT_MAIN, {page<MainContainer>}},
};

bool isAnyOf(Id id, std::initializer_list<Id> ids)
{
    return std::ranges::find(ids, id) != ids.end();
}

std::function<void()> goTo(Id screen)
{
    return [screen] { screens().addContent(screen); };
}

void returnToOpener()
{
    screens().addContent(data().backContent);
}

void leaveWordVideo()
{
    // Over these three screens the video closes through its own completion handling; from
    // elsewhere the previous screen is opened anew.
    if (isAnyOf(data().prevContent, {Data::CONTENT_SELECT_WORD_KNOW, Data::CONTENT_DAY_CLEAR,
                                     Data::CONTENT_MY_WORDCARD}))
        MyWordVideo::getInstance().onPlayComplete();
    else
        screens().addContent(data().prevContent);
}

void leaveMentorChoice()
{
    // With any other previous screen the choice can't be left this way, and the call does nothing.
    if (isAnyOf(data().prevContent, {Data::CONTENT_SELECT_COURSE, Data::CONTENT_MANAGEMENT}))
        screens().addContent(data().prevContent);
}

void leaveMentorMovie()
{
    const Id host = data().prevContent;
    if (!isAnyOf(host,
                 {Data::CONTENT_SELECT_COURSE, Data::CONTENT_BIZ_COURSE, Data::CONTENT_MANAGEMENT}))
        return;
    // The movie is removed explicitly, since switching screens destroys only the page held in
    // page_.
    MentorVideo::destroyInstance();
    screens().addContent(host);
}

// The login screen leaves the app and the course selection asks about logging out. An id without a
// row, such as the loading screen, ignores the back button.
const std::unordered_map<Id, std::function<void()>> kWaysBack{
    {Data::CONTENT_LOGIN, [] { device().exit(); }},
    {Data::CONTENT_SELECT_COURSE, [] { popups().addPopup(PopupContainer::POPUP_LOGOUT); }},
    {Data::CONTENT_JOIN, returnToOpener},
    {Data::CONTENT_MY_WORD, returnToOpener},
    {Data::CONTENT_MY_WORDCARD, goTo(Data::CONTENT_MY_WORD)},
    {Data::CONTENT_SETUP, goTo(Data::CONTENT_SELECT_COURSE)},
    {Data::CONTENT_COURSE_CLEAR, goTo(Data::CONTENT_SELECT_COURSE)},
    {Data::CONTENT_BIZ_COURSE, goTo(Data::CONTENT_SELECT_COURSE)},
    {Data::CONTENT_MANAGEMENT, goTo(Data::CONTENT_SELECT_COURSE)},
    {Data::CONTENT_DAY_CLEAR, goTo(Data::CONTENT_BIZ_COURSE)},
    {Data::CONTENT_BOSS_COURSE, goTo(Data::CONTENT_BIZ_COURSE)},
    {Data::CONTENT_SELECT_WORD, goTo(Data::CONTENT_BIZ_COURSE)},
    {Data::CONTENT_SELECT_WORD_KNOW, goTo(Data::CONTENT_BIZ_COURSE)},
    {Data::CONTENT_EPISODE_WORD, [] { Episode::getInstance().backEpisode(); }},
    {Data::CONTENT_MY_WORDVIDEO, leaveWordVideo},
    {Data::CONTENT_SELECT_MENTOR, leaveMentorChoice},
    {Data::CONTENT_MENTOR_MOV, leaveMentorMovie},
};

} // namespace

void ContentContainer::addContent(Id screen)
{
    // Until the container is on the stage the switch waits, so the ids in Data may still name the
    // old screen when this returns.
    whenOnStage([this, screen] { switchTo(screen); });
}

void ContentContainer::switchTo(Id screen)
{
    // An unknown id throws here, before the old page or the state has been touched.
    const ScreenRow& row = kScreens.at(screen);
    stage().clearFocus();
    // Has to come before the new page is fetched: going from the word list to the cards uses the
    // same single instance, and removing it later would destroy the page just shown.
    removeContent();

    Data& state = data();
    // Remembers the opener only on entry from outside. From the course screen to the word list, on
    // to a card and back, backContent stays the course screen; without the exceptions it would
    // become the card, and the back button would go round in a circle.
    if (isAnyOf(screen, {Data::CONTENT_MY_WORD, Data::CONTENT_JOIN}) &&
        !isAnyOf(state.currentContent,
                 {screen, Data::CONTENT_MY_WORDVIDEO, Data::CONTENT_MY_WORDCARD}))
        state.backContent = state.currentContent;
    // Must follow the step above, which still needs the old currentContent.
    state.prevContent = std::exchange(state.currentContent, screen);

    for (const auto apply : row.sideEffects)
        apply();
    // Fetched after the ids and side effects, so a page that reads Data while being built finds
    // the new screen there.
    PageSprite& shown = row.page();
    page_ = shown;
    shown.setPosition(0, 0, screen);
    addChildAt(shown, 0); // A dialog that is still open stays within reach.
}

void ContentContainer::backContent()
{
    if (const auto way = kWaysBack.find(data().currentContent); way != kWaysBack.end())
        way->second();
}

void ContentContainer::removeContent()
{
    // page_ is already empty while the old page is being destroyed.
    std::exchange(page_, {}).destroy();
}

void ContentContainer::addOverlay(Node& overlay)
{
    // Directly above the page, and so beneath any dialog that is open; at the bottom if there is
    // no page.
    addChildAt(overlay, page_ ? 1 : 0);
}

} // namespace pelinor
