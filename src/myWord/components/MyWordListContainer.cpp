#include "myWord/components/MyWordListContainer.h"

#include "common/Screen.h"
#include "common/components/DragScroller.h"
#include "common/components/ScrollBar.h"
#include "myWord/MyWord.h"
#include "myWord/components/MyWordList.h"
#include "runtime/display/Mask.h"
#include "runtime/net/Limits.h"

namespace pelinor {
namespace {

constexpr QRectF kWindow(10, 5, 750, 535);
constexpr double kLeastToDrag = kWindow.height() + 20;
constexpr double kRowPitch = 133;
constexpr int kVisibleRows = 4;
constexpr int kSpareRows = 3; // On either side, so that a picture is there before its row shows.
constexpr int kLongestTap = 20;
constexpr Duration kSlideTime = 0.2s;
constexpr QSizeF kPictureSize(60, 60);
// Some hundreds of pictures, more than the rows of a list that the learner scrolls to and fro, and
// room enough left for those of the other screens.
constexpr qsizetype kPictureBytes = limits::kPictureBudget / 4;

} // namespace

MyWordListContainer::MyWordListContainer()
    : Clip("MyWordListContainer"), strip_(add<Mask>(kWindow).contents().add<Node>()),
      scroller_(
          create<DragScroller>(strip_, ScrollBar::getInstance(),
                               DragScroller::Window{kWindow.y(), kWindow.height(), kLeastToDrag})),
      pictures_(kPictureBytes)
{
    strip_.setName("strip");
    strip_.setX(kWindow.x());
    ScrollBar& bar = ScrollBar::getInstance();
    bar.setPosition(745, 10);
    bar.setScrollBarH(520);
    addChild(bar);
    listen(scroller_, DragScroller::SCROLLED, [this] { buildRowsNearWindow(); });
    listen(scroller_, DragScroller::PULLED_PAST_END, [this] { askForNextPage(); });
}

void MyWordListContainer::onDestroy()
{
    data().myWordPageNum = 1;
}

void MyWordListContainer::inputData(const std::vector<MyWordEntry>& page)
{
    appendNewWords(words_, page);
    onCountChanged();
    showEmptyMessage(words_.empty());
}

bool MyWordListContainer::isMovingWord() const
{
    return std::ranges::any_of(rows_, [](const auto& row) { return row.second->isMoving(); });
}

void MyWordListContainer::onCountChanged()
{
    data().myWordPageNum = count() + 1;
    scroller_.setContentHeight(kRowPitch * count());
}

void MyWordListContainer::buildRowsNearWindow()
{
    const int top = int((kWindow.y() - strip_.y()) / kRowPitch);
    const int first = std::max(0, top - kSpareRows);
    const int last = std::min(count() - 1, top + kVisibleRows + kSpareRows);
    std::erase_if(rows_, [first, last](const auto& entry) {
        const auto [index, row] = entry;
        if ((index < first || index > last) && !row->isMoving())
            row->destroy();
        return row->isDestroyed();
    });
    for (int index = first; index <= last; ++index) {
        if (!rows_.contains(index))
            rows_[index] = &buildRow(index);
    }
}

MyWordList& MyWordListContainer::buildRow(int index)
{
    MyWordList& row = strip_.add<MyWordList>();
    const MyWordEntry& word = words_[size_t(index)];
    row.inputData(word);
    showPicture(row, word.charImage);
    row.setY(kRowPitch * index);
    listen(row, MyWordList::LIST_CLICK, [this, &row] { removeRow(row); });
    listen(row, MyWordList::VIDEO_CLICK, [this] {
        if (scroller_.dragged() <= kLongestTap)
            dispatch(MyWord::PLAY_VIDEO);
    });
    return row;
}

void MyWordListContainer::showPicture(MyWordList& row, const QString& path)
{
    if (const QImage* picture = pictures_.object(path))
        return row.showPicture(*picture);
    // The load is the list's, so that it goes on when the row goes out of reach.
    if (!picturesComing_.insert(path).second)
        return;
    loadPicture(*this, path, kPictureSize, [this, path](const QImage& picture) {
        picturesComing_.erase(path);
        pictures_.insert(path, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
        for (const auto& [index, shown] : rows_) {
            if (words_[size_t(index)].charImage == path)
                shown->showPicture(picture);
        }
    });
}

void MyWordListContainer::removeRow(MyWordList& removed)
{
    int gap = count();
    for (const auto& [index, row] : std::exchange(rows_, {})) {
        if (row == &removed) {
            gap = index;
        } else if (index < gap) {
            rows_[index] = row;
        } else {
            rows_[index - 1] = row;
            tween(*row, kSlideTime).y(kRowPitch * (index - 1));
        }
    }
    removed.destroy();
    words_.erase(words_.begin() + gap);
    onCountChanged();
    // Rows behind the gap have yet to slide up.
    closeGapAtEnd((gap < count() ? count() + 1 : count()) > kVisibleRows);

    // The words that the service still holds come only at a reload, once the strip is too short to
    // be dragged past its end.
    MyWord& screen = MyWord::getInstance();
    screen.setWordCnt(screen.wordCnt() - 1);
    showEmptyMessage(words_.empty());
    screen.resumePaging();
}

void MyWordListContainer::closeGapAtEnd(bool wasTallerThanWindow)
{
    const double height = kRowPitch * count();
    if (!wasTallerThanWindow) {
        scroller_.jumpTo(kWindow.y());
    } else if (strip_.y() < kWindow.bottom() - height) {
        const double y = count() > kVisibleRows ? kWindow.height() - height : kWindow.y();
        scroller_.glideTo(y, kSlideTime, 0.3s);
    }
}

void MyWordListContainer::askForNextPage()
{
    if (MyWord& screen = MyWord::getInstance(); count() < screen.wordCnt())
        screen.onLoadMyWord();
}

void MyWordListContainer::showEmptyMessage(bool isEmpty)
{
    const char* message = isScrapList() ? "스크랩 단어가 없습니다." : "암기완료 단어가없습니다.";
    child<TextField>("messageTxt").setText(isEmpty ? message : "");
    // An empty list has no place to show.
    ScrollBar::getInstance().setCursorVisible(!isEmpty);
}

} // namespace pelinor
