// The scrolling list of the my-words screen. It keeps every loaded word as data and builds rows
// only for those near the window, so that a long list costs no more to scroll than a short one.
// It keeps the words' pictures too, within a budget, so that a row built again shows its picture
// at once and doesn't fetch it again.
#pragma once

#include "myWord/MyWordListReply.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

#include <QCache>
#include <QImage>

#include <map>
#include <set>

namespace pelinor {

class DragScroller;
class MyWordList;

class MyWordListContainer : public Clip, public Singleton<MyWordListContainer> {
public:
    MyWordListContainer();

    void setPosition(double x = 355, double y = 90) { moveTo(x, y); }
    // Appends a page.
    void inputData(const std::vector<MyWordEntry>& page);
    // Whether a row is still here whose word the service has been told to move.
    bool isMovingWord() const;

private:
    void onDestroy() override;
    int count() const { return int(words_.size()); }
    void onCountChanged();
    void buildRowsNearWindow();
    MyWordList& buildRow(int index);
    void showPicture(MyWordList& row, const QString& path);
    void removeRow(MyWordList& row);
    void closeGapAtEnd(bool wasTallerThanWindow);
    void askForNextPage();
    void showEmptyMessage(bool isEmpty);

    Node& strip_;
    DragScroller& scroller_;
    std::vector<MyWordEntry> words_;
    std::map<int, MyWordList*> rows_;  // By index in words_.
    QCache<QString, QImage> pictures_; // By media path; a null one did not load.
    std::set<QString> picturesComing_;
};

} // namespace pelinor
