/*
 * Pictures the word list and the card review. To show other words, a scene replaces the
 * url_myWordList reply and then opens or taps its way to a page that uses it. A replaced reply
 * stays in force for the later steps until it is replaced again or restored.
 */
#include "Gallery.h"

namespace pelinor::gallery {
namespace {

const Scene list("my-words", [](Studio& app) {
    app.open(Data::CONTENT_MY_WORD);
    app.shoot("my-words");
    // Set before wordViewBtn is tapped, so the view that opens gets list type 2 in place of 1.
    app.service.on(
        "url_myWordList",
        harness::fixture("replies/url_myWordList.xml").replace("<listType>1", "<listType>2"));
    app.tap("wordViewBtn");
    app.drag({700, 500}, {700, 400});
    // Lets the dragged list come to rest before a row is tapped.
    app.advance(1s);
    app.tap("MyWordList[3]/btn");
    app.advance(0.15s);
    app.shoot("my-words-memorised");
    // A count of 0 and no word elements make the list empty.
    app.service.on("url_myWordList", "<r><listType>1</listType><wordCnt>0</wordCnt></r>");
    app.tap("scrapBtn");
    app.shoot("my-words-empty");
});

const Scene review("my-words-review", [](Studio& app) {
    app.open(Data::CONTENT_MY_WORDCARD);
    app.advance(0.9s);
    app.shoot("review-card");
    // The same button has two uses in turn: this tap lifts the cover, the next slides on to
    // another card, and the third reveals that one.
    app.tap("postBtn");
    app.advance(0.25s);
    app.shoot("review-lifting");
    // With the 0.25 s above this makes 1.25 s from tap to revealed card, the same wait as for the
    // single words below.
    app.advance(1s);
    app.shoot("review-revealed");
    app.tap("postBtn");
    app.advance(0.15s);
    app.shoot("review-sliding");
    app.advance(1s);
    app.tap("postBtn");
    app.advance(1s);
    app.shoot("review-long-word");
    // A list of one word puts that word on the first card, with no need to page to it.
    app.service.on("url_myWordList", "<r><listType>1</listType><wordCnt>1</wordCnt><word>"
                                     "<expression>walk the dog</expression><vocaClass>2</vocaClass>"
                                     "<meaning>개를 데리고 산책하다</meaning></word></r>");
    app.open(Data::CONTENT_MY_WORDCARD);
    // Taken straight after opening, before the 0.9 s that precede the tap.
    app.shoot("review-walk-the-dog");
    app.advance(0.9s);
    app.tap("postBtn");
    app.advance(1.25s);
    app.shoot("review-walk-the-dog-revealed");
    app.service.on("url_myWordList",
                   "<r><listType>1</listType><wordCnt>1</wordCnt><word><expression>sheep"
                   "</expression><vocaClass>1</vocaClass><meaning>털이 복슬복슬하고 풀을 뜯어 "
                   "먹으며 무리를 지어 사는 순한 집짐승, 그 털로 옷감을 짜고 고기와 젖을 얻는다"
                   "</meaning></word></r>");
    app.open(Data::CONTENT_MY_WORDCARD);
    app.advance(0.9s);
    app.tap("postBtn");
    app.advance(1.25s);
    app.shoot("review-longest-meaning");
    // Without this, auto-play would still get the one-word list from above.
    app.service.restore("url_myWordList");

    // Set before the review opens. The cards then run for 4 s without a tap on postBtn.
    data().cardAuto = 1;
    app.open(Data::CONTENT_MY_WORDCARD);
    app.advance(4s);
    app.tap("boxBtn");
    app.advance(0.2s);
    app.shoot("review-auto");
});

} // namespace
} // namespace pelinor::gallery
