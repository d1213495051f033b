#include "ShownMarks.h"

#include "clear/components/DayClearListClip.h"
#include "common/Data.h"
#include "myWord/components/MyWordCard.h"
#include "myWord/components/MyWordList.h"
#include "runtime/display/ItemTree.h"
#include "runtime/display/PointerRouter.h"
#include "runtime/display/TextField.h"

namespace pelinor::monkey {
namespace {

QList<QQuickItem*> named(const QQuickItem& root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root.childItems()) {
        if (child->objectName() == name)
            found << child;
        found += named(*child, name);
    }
    return found;
}

bool isShown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

// The names of the item and of those it lies in that have one, outermost first.
QString pathOf(const QQuickItem& item)
{
    QStringList names;
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (!each->objectName().isEmpty())
            names.prepend(each->objectName());
    }
    return names.join('/');
}

QString labelOf(const QQuickItem* item)
{
    return item ? item->property("label").toString() : QString();
}

// The cards and the tabs go in the order of the day's words, which the screen keeps in Data.
void addCarousel(const QQuickItem& stage, std::vector<ShownMark>& shown)
{
    const std::vector<Xml> words = data().selectWordInfo.children("word");
    const QList<QQuickItem*> cards = named(stage, "CardClip");
    QList<QQuickItem*> tabs = named(stage, "WordClip");
    // The active tab is raised above the others, so only their places give their order.
    std::ranges::stable_sort(tabs, {}, &QQuickItem::x);
    if (cards.size() != std::ssize(words))
        return;
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const Xml& word = words[size_t(index)];
        const QQuickItem* text = itemTree::find(*cards[index], u"wordTxt");
        if (!text || plainTextOf(*text) != word["expression"].text())
            continue;
        harness::WordMarks marks;
        const QQuickItem* stamp = itemTree::find(*cards[index], u"scrapSp");
        // The stamp shows once the word has been opened.
        if (const QString status = word["status"].text(); status == "clear" || status == "skipped")
            marks.isScraped = labelOf(stamp) == "scrap" ? "Y" : "N";
        if (tabs.size() == cards.size())
            marks.status = labelOf(tabs[index]);
        shown.push_back({word["vocaIdx"].text(), "the word card", marks});
    }
}

void addDayClear(const QQuickItem& stage, std::vector<ShownMark>& shown)
{
    for (const QQuickItem* row : named(stage, "DayClearListClip")) {
        const auto* clip = dynamic_cast<const DayClearListClip*>(Node::of(row));
        const QQuickItem* star = itemTree::find(*row, u"scrapBtn");
        if (!clip || !star)
            continue;
        const QString isScraped = star->property("frame").toInt() == 2 ? "Y" : "N";
        shown.push_back({clip->word()["vocaIdx"].text(), "the day clear", {isScraped, {}}});
    }
}

// The episode's star is for the word of its study record. Its stages each have one, and one that
// another covers is out of sight.
void addEpisode(const Stage& stage, const harness::ScriptedService& service,
                std::vector<ShownMark>& shown)
{
    const QString vocaIdx = service.recordWords.value(data().logCell);
    if (vocaIdx.isEmpty() || vocaIdx != data().vocaIdx)
        return;
    for (const QQuickItem* button : named(stage.item(), "scrapBtn")) {
        const Node* node = Node::of(button);
        const QPointF middle =
            node ? button->mapToItem(&stage.item(), node->extent().center()) : QPointF();
        if (!node || !isShown(button) || &stage.router().nodeAt(middle) != node)
            continue;
        const QString label = labelOf(itemTree::find(*button, u"bg"));
        if (label == "Y" || label == "N")
            shown.push_back({vocaIdx, "the episode's " + pathOf(*button), {label, {}}});
    }
}

const Clip* clipOf(const QQuickItem* item)
{
    return item ? dynamic_cast<const Clip*>(Node::of(item)) : nullptr;
}

// A word on a list of my words is scraped on the scrapped list, and not on the memorised one.
QString scrapOfList(int frameOfList)
{
    return frameOfList == 1 ? "Y" : frameOfList == 2 ? "N" : QString();
}

// The title under the top bar names the list. A row whose word is on its way to the other list
// has had the service told.
void addMyWordList(const QQuickItem& stage, std::vector<ShownMark>& shown)
{
    for (const QQuickItem* screen : named(stage, "MyWord")) {
        const QQuickItem* title = itemTree::find(*screen, u"subTitle");
        const Clip* clip = clipOf(title);
        const QString isScraped = clip && isShown(title) ? scrapOfList(clip->currentFrame()) : "";
        if (isScraped.isEmpty() || !isShown(screen))
            continue;
        const QString where =
            isScraped == "Y" ? "my words' scrapped list" : "my words' memorised list";
        for (const QQuickItem* item : named(*screen, "MyWordList")) {
            const auto* row = dynamic_cast<const MyWordList*>(Node::of(item));
            if (row && !row->isMoving())
                shown.push_back({QString::number(row->vocaIdx()), where, {isScraped, {}}});
        }
    }
}

// The card's lit toggle names the list: the star the scrapped one, the box the memorised one. While
// the learner moves the word, neither is wholly lit.
void addMyWordCard(const QQuickItem& stage, std::vector<ShownMark>& shown)
{
    for (const QQuickItem* item : named(stage, "MyWordCard")) {
        const auto* card = dynamic_cast<const MyWordCard*>(Node::of(item));
        const Clip* star = clipOf(itemTree::find(*item, u"starBtn"));
        const Clip* box = clipOf(itemTree::find(*item, u"boxBtn"));
        if (!card || !star || !box || !isShown(item) || card->word().vocaIdx.isEmpty())
            continue;
        // A toggle on its way rounds to its last frame before it gets there and the move is sent.
        const auto isLit = [](const Clip& toggle) {
            return toggle.totalFrames() > 1 && toggle.playhead() == toggle.totalFrames();
        };
        const auto isDark = [](const Clip& toggle) { return toggle.playhead() == 1; };
        const int list = isLit(*star) && isDark(*box) ? 1 : isLit(*box) && isDark(*star) ? 2 : 0;
        if (list != 0)
            shown.push_back({card->word().vocaIdx,
                             list == 1 ? "the card review of the scrapped list"
                                       : "the card review of the memorised list",
                             {scrapOfList(list), {}}});
    }
}

} // namespace

std::vector<ShownMark> shownMarks(const Stage& stage, const harness::ScriptedService& service)
{
    std::vector<ShownMark> shown;
    addCarousel(stage.item(), shown);
    addDayClear(stage.item(), shown);
    addEpisode(stage, service, shown);
    addMyWordList(stage.item(), shown);
    addMyWordCard(stage.item(), shown);
    return shown;
}

} // namespace pelinor::monkey
