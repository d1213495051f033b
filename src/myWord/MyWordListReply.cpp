/*
 * Turns a reply of the service into word entries, and joins the pages into one list in the order
 * they arrive. A negative `wordCnt` counts as 0.
 */
#include "myWord/MyWordListReply.h"

#include "common/Scrap.h"

namespace pelinor {

MyWordListReply::MyWordListReply(const Xml& reply)
    : listType(reply["listType"].text()), wordCnt(std::max(0, reply["wordCnt"].toInt()))
{
    for (const Xml& word : reply.children("word")) {
        words.push_back({word["vocaIdx"].text(), word["expression"].text(), word["meaning"].text(),
                         word["charImage"].text(), word["vocaSound"].text(),
                         word["vocaClass"].toInt()});
    }
}

int appendNewWords(std::vector<MyWordEntry>& loaded, const std::vector<MyWordEntry>& page)
{
    const size_t before = loaded.size();
    for (const MyWordEntry& word : page) {
        // The search covers words added from this same page too: 7 and 8 loaded, then a page of 8,
        // 9, 9, gives 7, 8, 9 and returns 1.
        if (std::ranges::find(loaded, word.vocaIdx, &MyWordEntry::vocaIdx) == loaded.end())
            loaded.push_back(word);
    }
    return int(loaded.size() - before);
}

void sendMove(const QString& vocaIdx)
{
    moveWord(vocaIdx, isScrapList() ? "N" : "Y");
}

} // namespace pelinor
