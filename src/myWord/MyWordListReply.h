// One page of a my-words list, and the tables behind the selection that names a list.
#pragma once

#include "common/Data.h"

namespace pelinor {

struct MyWordEntry {
    QString vocaIdx;
    QString expression;
    QString meaning;
    QString charImage;
    QString vocaSound;
    int vocaClass = 0;
};

struct MyWordListReply {
    explicit MyWordListReply(const Xml& reply);

    QString listType;
    int wordCnt; // Of the whole list.
    std::vector<MyWordEntry> words;
};

// Returns how many words were new. A word is loaded once, however often the pages name it: a page
// may overlap the one before it, and a service may name a word twice in one.
int appendNewWords(std::vector<MyWordEntry>& loaded, const std::vector<MyWordEntry>& page);

inline bool isScrapList()
{
    return data().myWordListType != "2";
}

// Asks the service to move a word out of the list shown and into the other one.
void sendMove(const QString& vocaIdx);

struct WordFilter {
    const char* label;
    int id;
};

inline constexpr std::array kWordOrders{"최신순", "오래된순", "알파벳순", "알파벳 역순"};
inline constexpr std::array<WordFilter, 7> kWordFilters{{
    {"전체", 0},
    {"명사", 1},
    {"동사", 2},
    {"형용사", 3},
    {"부사", 4},
    {"전치사", 5},
    {"접속사", 7},
}};

} // namespace pelinor
