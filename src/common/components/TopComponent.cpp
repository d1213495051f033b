/*
 * Sets up the bar's title and buttons from the screen id in Data, and wires each button to
 * navigation or to the word list switch. The constructor runs init(), which ends in initTop(), so
 * currentContent must name the new screen before the bar is built; after a later change initTop()
 * has to be called again.
 */
#include "common/components/TopComponent.h"

#include "common/Screen.h"
#include "myWord/MyWord.h"

#include <unordered_map>

namespace pelinor {
namespace {

// initTop() shows or hides just these, so a name used in the table below must also stand here.
constexpr std::array kButtons{"backBtn", "logoutBtn",   "settingBtn",
                              "listBtn", "wordViewBtn", "scrapBtn"};

// Nothing for a screen that leaves the buttons as they are drawn.
std::optional<QStringList> buttonsShown(const Data& state)
{
    // These are the two screens that leaveMentorChoice() in ContentContainer goes back to; from
    // elsewhere a back button would do nothing.
    const bool mentorCanReturn = state.prevContent == Data::CONTENT_SELECT_COURSE ||
                                 state.prevContent == Data::CONTENT_MANAGEMENT;
    // Built on every call because two rows depend on the current state. An empty list hides all
    // the buttons, which differs from having no row.
    const std::unordered_map<Id, QStringList> table{
        {Data::CONTENT_LOGIN, {}},
        {Data::CONTENT_SELECT_COURSE, {"logoutBtn", "settingBtn"}},
        {Data::CONTENT_BIZ_COURSE, {"backBtn"}},
        {Data::CONTENT_SELECT_WORD_KNOW, {"backBtn"}},
        {Data::CONTENT_SELECT_WORD, {"backBtn"}},
        {Data::CONTENT_DAY_CLEAR, {"listBtn"}},
        {Data::CONTENT_COURSE_CLEAR, {"backBtn"}},
        {Data::CONTENT_BOSS_COURSE, {"backBtn"}},
        {Data::CONTENT_MY_WORD,
         {"backBtn", state.myWordListType == "2" ? "scrapBtn" : "wordViewBtn"}},
        {Data::CONTENT_MANAGEMENT, {"backBtn"}},
        {Data::CONTENT_SETUP, {"backBtn"}},
        {Data::CONTENT_JOIN, {"backBtn"}},
        {Data::CONTENT_SELECT_MENTOR, mentorCanReturn ? QStringList{"backBtn"} : QStringList()},
    };
    const auto row = table.find(state.currentContent);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

} // namespace

TopComponent::TopComponent(Art art) : Clip(std::move(art))
{
    init();
}

void TopComponent::init()
{
    const auto button = [this](const char* name) -> KovBtn& {
        return child<KovBtn>(name).withPressFrame();
    };
    button("backBtn").onClickWithSound([] { screens().backContent(); });
    // Logging out is the way back from the course selection, where backContent() opens the logout
    // dialog.
    button("logoutBtn").onClick([] { screens().backContent(); });
    button("settingBtn").onClickWithSound([] { screens().addContent(Data::CONTENT_SETUP); });
    button("listBtn").onClickWithSound([] { screens().addContent(Data::CONTENT_BIZ_COURSE); });
    button("wordViewBtn").onClickWithSound([this] { switchWordList("2"); });
    button("scrapBtn").onClickWithSound([this] { switchWordList("1"); });
    initTop();
}

void TopComponent::initTop()
{
    child("titleMc").gotoFrame(data().currentContent);
    if (data().currentContent == Data::CONTENT_BIZ_COURSE)
        child<TextField>("titleTxt").setText(data().courseGroupObj["groupTitle"].text());
    if (const auto shown = buttonsShown(data())) {
        for (const char* name : kButtons)
            child(name).setVisible(shown->contains(name));
    }
}

void TopComponent::switchWordList(const QString& listType)
{
    data().myWordListType = listType;
    // The button on show leads to the other list: in list "1" it is wordViewBtn, which switches to
    // "2".
    child("wordViewBtn").setVisible(listType == "1");
    child("scrapBtn").setVisible(listType == "2");
    MyWord::getInstance().reset();
}

} // namespace pelinor
