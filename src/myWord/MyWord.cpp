/*
 * Runs the option panel and the paging of the word list. The arrows change the selection in Data
 * at once, but the rows stay as they are until reset() loads the first page anew. Requests pass
 * through resumePaging(), which holds them back while a word moves or the video is open;
 * isPageWanted_ remembers that a page is still due. onLoadComplete() builds the list on the first
 * page and hands it the words of each page it accepts.
 */
#include "myWord/MyWord.h"

#include "common/Screen.h"
#include "common/components/TopComponent.h"
#include "myWord/components/MyWordListContainer.h"
#include "myWord/components/WordVideoHost.h"

namespace pelinor {
namespace {

int wrapped(int index, size_t count)
{
    // Meant for steps of one: with 4 entries, -1 becomes 3 and 4 becomes 0.
    if (index < 0)
        return int(count) - 1;
    return index < int(count) ? index : 0;
}

} // namespace

void MyWord::Selection::apply() const
{
    data().myWordOrder = order;
    data().myWordType = type;
}

MyWord::MyWord()
    : PageSprite("MyWord"),
      video_(create<WordVideoHost>([this] { hideForVideo(); }, [this] { returnFromVideo(); }))
{
}

void MyWord::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    child<TopComponent>("topMc");
    child("infoTxt").setVisible(false);
    child("subTitle").setVisible(false);
    sound().playBgm(SoundComponent::BGM_BASIC);
    wireOptions();
    // Both go through the setters, which write the labels and bring `myWordType` into line with
    // `wordType`.
    setWordOrder(data().myWordOrder);
    setWordType(data().wordType);
    loadFirstPage();
}

void MyWord::wireOptions()
{
    Clip& panel = child("wordOption"); // The top bar has a list button too.
    const auto button = [&panel](const char* name) -> KovBtn& { return panel.child<KovBtn>(name); };
    button("orderLeftBtn").onClickWithSound([this] { setWordOrder(data().myWordOrder - 1); });
    button("orderRightBtn").onClickWithSound([this] { setWordOrder(data().myWordOrder + 1); });
    button("typeLeftBtn").onClickWithSound([this] { setWordType(data().wordType - 1); });
    button("typeRightBtn").onClickWithSound([this] { setWordType(data().wordType + 1); });
    button("searchBtn").withPressFrame().onClickWithSound([this] { reset(); });
    button("listBtn").onClick(playButtonSound).gotoFrame("off");

    KovBtn& cardBtn = button("cardBtn");
    cardBtn.overHandler = [this, &cardBtn] { cardBtn.gotoFrame(wordCnt_ > 0 ? "over" : "off"); };
    cardBtn.outHandler = [this, &cardBtn] { cardBtn.gotoFrame(wordCnt_ > 0 ? "out" : "off"); };
    cardBtn.onClickWithSound([this] {
        // The button still takes presses on its "off" frame, so an empty list has to be caught
        // here.
        if (wordCnt_ == 0)
            return;
        sound().stopBgm();
        screens().addContent(Data::CONTENT_MY_WORDCARD);
    });
}

void MyWord::reset()
{
    list_.destroy();
    busy().addLoading();
    loadFirstPage();
}

void MyWord::loadFirstPage()
{
    // Fixes the selection for this list: later pages are requested with it, even when the arrows
    // have been turned since.
    listed_ = Selection::current();
    data().myWordPageNum = 1;
    isPageWanted_ = true;
    resumePaging();
}

void MyWord::onLoadMyWord()
{
    // Does nothing while a page is still due, so repeated calls for the next page lead to one
    // request.
    if (!std::exchange(isPageWanted_, true))
        resumePaging();
}

// The word video needs the same channel, and during a move the service counts one word fewer than
// the rows do.
void MyWord::resumePaging()
{
    if (!isPageWanted_ || video_.isOpen() || (list_ && list_->isMovingWord()))
        return;
    // Data is lent the selection of the rows for the length of the request, and then gets back
    // what the panel shows. Otherwise a turned arrow would mix words of another order or type into
    // the list.
    const Selection chosen = Selection::current();
    listed_.apply();
    requestData(Data::CONTENT_MY_WORD);
    chosen.apply();
}

void MyWord::onLoadComplete(const Xml& reply)
{
    // There is no telling whether it was served before the move or after.
    if (list_ && list_->isMovingWord())
        return;
    // Cleared only after the check above: a dropped reply leaves the page due, and the next
    // resumePaging() asks for it again.
    isPageWanted_ = false;

    const MyWordListReply page(reply);
    setListType(page.listType);
    setWordCnt(page.wordCnt);
    busy().removeLoading();
    // True for the first page and after reset(), which destroys the list; later pages go to the
    // list that stands.
    if (!list_) {
        list_ = MyWordListContainer::getInstance();
        list_->setPosition();
        listen(*list_, PLAY_VIDEO, [this] { video_.open(); });
        addChild(*list_);
    }
    list_->inputData(page.words);
}

void MyWord::setWordCnt(int count)
{
    wordCnt_ = std::max(0, count);
    child<TextField>("listTotalNumText").setNumber(wordCnt_);
    child("cardBtn").gotoFrame(wordCnt_ > 0 ? "out" : "off");
}

void MyWord::setWordOrder(int index)
{
    data().myWordOrder = wrapped(index, kWordOrders.size());
    child<TextField>("wordOrderText").setText(kWordOrders[size_t(data().myWordOrder)]);
}

void MyWord::setWordType(int index)
{
    data().wordType = wrapped(index, kWordFilters.size());
    // Position and id differ at the end of the table: index 6 has the id 7. So Data keeps both,
    // `wordType` for the arrows and `myWordType` for the selection.
    const WordFilter& filter = kWordFilters[size_t(data().wordType)];
    data().myWordType = filter.id;
    child<TextField>("wordTypeText").setText(filter.label);
}

void MyWord::setListType(const QString& listType)
{
    // With any other value the list type in Data stays as it was, and the subtitle follows that.
    if (listType == "1" || listType == "2")
        data().myWordListType = listType;
    child("subTitle").gotoFrame(isScrapList() ? 1 : 2);
    child("subTitle").setVisible(true);
}

void MyWord::hideForVideo()
{
    setAlpha(0);
    sound().stopBgm();
}

void MyWord::returnFromVideo()
{
    sound().playBgm(SoundComponent::BGM_BASIC);
    setAlpha(1);
    // Makes up for a page that fell due while the video was open.
    resumePaging();
}

} // namespace pelinor
