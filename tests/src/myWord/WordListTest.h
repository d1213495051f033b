// The app before a service that holds one word list, pages it and drops the words that are moved.
#pragma once

#include "Test.h"

#include <numeric>

namespace pelinor {

class WordListTest : public AppTest {
protected:
    // Word 7 is "word7", means "뜻7" and sounds from "7.mp3".
    void serve(int wordCount, int pageSize = 20)
    {
        held.resize(size_t(wordCount));
        std::iota(held.begin(), held.end(), 1);
        service.on("url_myWordList", [this, pageSize](const harness::HttpRequest& request) {
            QString reply = QString("<r><listType>%1</listType><wordCnt>%2</wordCnt>")
                                .arg(request.value("sType"))
                                .arg(held.size());
            const int first = request.value("sStart").toInt() - 1;
            for (int i = first; i < std::min(first + pageSize, int(held.size())); ++i) {
                reply += QString("<word><vocaIdx>%1</vocaIdx><expression>word%1</expression>"
                                 "<meaning>뜻%1</meaning><vocaSound>%1.mp3</vocaSound>"
                                 "<charImage>%2</charImage></word>")
                             .arg(held[size_t(i)])
                             .arg(pictureOf(held[size_t(i)]));
            }
            return harness::HttpResponse(reply + "</r>");
        });
        service.on("url_scrapAct", [this](const harness::HttpRequest& request) {
            std::erase(held, request.value("vocaIdx").toInt());
            return harness::HttpResponse("<r/>");
        });
    }

    // Each word its own colour, when the words have pictures.
    QString pictureOf(int word) const
    {
        return hasPictures ? QString("pic/60x60/%1/1F34E.png").arg(word, 6, 16, QChar('0'))
                           : "missing.png";
    }

    // The `sStart` of each page request so far: "1 21".
    QString starts() const
    {
        QStringList values;
        for (const QString& query : service.queries("url_myWordList"))
            values << QUrlQuery(query).queryItemValue("sStart");
        return values.join(' ');
    }

    std::vector<int> held;
    bool hasPictures = false;
};

} // namespace pelinor
