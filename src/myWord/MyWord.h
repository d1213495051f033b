// The my-words screen: the scrapped or the memorised words, in a chosen order and part of speech.
// It holds the option panel and fetches the pages that MyWordListContainer shows.
#pragma once

#include "common/components/PageSprite.h"
#include "runtime/core/Singleton.h"

namespace pelinor {

class MyWordListContainer;
class WordVideoHost;

class MyWord : public PageSprite, public Singleton<MyWord> {
public:
    static constexpr Event<> PLAY_VIDEO{"PLAY_VIDEO"};

    MyWord();

    void setPosition(double x = 0, double y = 0, Id id = {}) override;
    // Asks for the page that starts at `myWordPageNum` of Data.
    void onLoadMyWord();
    // Asks again for a page that a move or the word video has held up or made stale.
    void resumePaging();
    // Loads the list afresh with the current selection.
    void reset();

    int wordCnt() const { return wordCnt_; }
    void setWordCnt(int count);
    // Both wrap around their table.
    void setWordOrder(int index);
    void setWordType(int index);
    void setListType(const QString& listType);

private:
    struct Selection {
        static Selection current() { return {data().myWordOrder, data().myWordType}; }
        void apply() const;
        bool operator==(const Selection&) const = default;

        int order = 0;
        int type = 0;
    };

    void wireOptions();
    void loadFirstPage();
    void onLoadComplete(const Xml& reply) override;
    void hideForVideo();
    void returnFromVideo();

    WordVideoHost& video_;
    Ref<MyWordListContainer> list_;
    Selection listed_; // That of the rows; the arrows may have turned Data's since.
    bool isPageWanted_ = false;
    int wordCnt_ = 0;
};

} // namespace pelinor
