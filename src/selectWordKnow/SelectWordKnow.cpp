/*
 * Lists the day's words with a toggle for each, then reports the marks as a string of ones and
 * zeros. The reply's view type decides between plain rows and rows that pair two meanings of one
 * expression; either way words_ collects the clips that report() reads. The server's answer then
 * leads to the word carousel or, when ten words are all marked, to the next day.
 */
#include "selectWordKnow/SelectWordKnow.h"

#include "bizCourse/BizCourse.h"
#include "common/components/TopComponent.h"
#include "myWord/components/WordVideoHost.h"
#include "selectWordKnow/components/WordKnowListClip.h"

namespace pelinor {

SelectWordKnow::SelectWordKnow()
    : PageSprite("SelectWordKnow"),
      video_(create<WordVideoHost>([this] { addVideo(); }, [this] { removeVideo(); }))
{
    child<TopComponent>("topMc");
}

void SelectWordKnow::setPosition(double x, double y, Id id)
{
    sound().playBgm(SoundComponent::BGM_COURSE());
    addPanel("WordknowBG", {8, 88, 1120, 560});
    PageSprite::setPosition(x, y, id);
}

void SelectWordKnow::onLoadComplete(const Xml& reply)
{
    busy().removeLoading();
    child<KovBtn>("startBtn").withPressFrame().onClickWithSound([this] { report(); });
    if (reply.attribute("viewType") == "MULTI")
        addPairRows(reply.children("word"));
    else
        addPlainRows(reply.children("word"));
    for (WordKnowListClip* word : words_)
        listen(*word, WordRow::VIDEO_CLICK, [this] { video_.open(); });
}

void SelectWordKnow::addPlainRows(const std::vector<Xml>& words)
{
    for (int index = 0; const Xml& word : words) {
        WordKnowListClip& row = add<WordKnowListClip>();
        row.setInputData(word);
        // Fills a column of five before starting the next: index 7 is column 1, row 2, at (580,
        // 270).
        row.moveTo(QPoint(53 + 527 * (index / 5), 120 + 75 * (index % 5)));
        words_.push_back(&row);
        ++index;
    }
}

// Works on its own copy and empties it. Each pass takes the first word and the next one with the
// same expression, so a, b, a, c become the rows a+a, b and c.
void SelectWordKnow::addPairRows(std::vector<Xml> words)
{
    std::vector<MultiWordKnowListClip*> rows;
    while (!words.empty()) {
        const Xml first = words.front();
        words.erase(words.begin());
        Xml partner;
        const auto match =
            std::ranges::find(words, first["expression"].text(),
                              [](const Xml& word) { return word["expression"].text(); });
        if (match != words.end()) {
            // Copied before the erase, which invalidates match.
            partner = *match;
            words.erase(match);
        }
        rows.push_back(&add<MultiWordKnowListClip>());
        std::ranges::copy(rows.back()->imputData(first, partner), std::back_inserter(words_));
    }

    // Words without a partner make more than the five rows that fit above the start button.
    const double scale = std::min(1., 5. / double(std::max<size_t>(rows.size(), 1)));
    // Eight rows give a scale of 0.625, so they stand 46.875 apart at x 243; five or fewer keep
    // full size at x 48.
    for (int index = 0; MultiWordKnowListClip * row : rows) {
        row->setScale(scale);
        row->moveTo(568 - 520 * scale, 120 + 75 * scale * index++);
    }
}

void SelectWordKnow::addVideo()
{
    // The screen turns transparent but stays in place while the video is open; removeVideo()
    // undoes both steps.
    setAlpha(0);
    sound().stopBgm();
}

void SelectWordKnow::removeVideo()
{
    sound().playBgm(SoundComponent::BGM_COURSE());
    setAlpha(1);
}

void SelectWordKnow::report()
{
    // Pairing may have changed the order, and a digit's place in the string is what ties it to its
    // word.
    std::ranges::stable_sort(words_, {}, &WordKnowListClip::wordSeq);
    data().kwStr.clear();
    for (const WordKnowListClip* word : words_)
        data().kwStr += word->isKnow() ? '1' : '0';
    xmlLoader().onSend(Data::ACT_KNOW_WORD);
    xmlLoader().await(*this, Data::ACT_KNOW_WORD, [this](const Xml& answer) { goOn(answer); });
}

// A refused report is not taken for a success: the learner hears why and stays on the check.
void SelectWordKnow::goOn(const Xml& answer)
{
    if (const auto refusal = refusalIn(answer))
        return popups().addMessage(*refusal);
    if (data().kwStr != "1111111111")
        return screens().addContent(Data::CONTENT_SELECT_WORD);
    popups().addMessage("모든 단어가 암기완료 체크되어\n다음학습으로 이동합니다.");
    // The move to the next day waits until the learner closes the message.
    listen(popups(), PopupContainer::POPUP_EVENT_CLOSE, goToNextDay);
}

} // namespace pelinor
