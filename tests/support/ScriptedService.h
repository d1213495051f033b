// A service on loopback HTTP whose replies a test scripts, and which records what it is asked.
//
// An endpoint goes by its key in the endpoint table ("url_selectDay"; the table itself is
// "setInfo") and a content file by its media path without the first "/". Unless scripted:
// - an endpoint answers with replies/KEY.xml, or else with a bare "PASS";
// - "pic/200x120/FFE3DD/1F34E.png" is that emoji (hex) at that size on that colour (or "none");
// - any ".mp3" is a 0.6 s tone, and any path that contains "missing" is not found.
// "{base}" in an XML reply stands for the service's address.
#pragma once

#include "runtime/net/Http.h"

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <set>

namespace pelinor::harness {

struct HttpRequest {
    QString value(const QString& parameter) const;

    QString name;
    QString query;      // As sent, less the closing "temp" and "lcv".
    QString target;     // Path and query, whole.
    quint64 ticket = 0; // Which of the app's requests it is.
};

struct HttpResponse {
    HttpResponse(QByteArray body = {}, int status = 200) : body(std::move(body)), status(status) {}
    HttpResponse(const char* body) : body(body) {}
    HttpResponse(const QString& body) : body(body.toUtf8()) {}

    QByteArray body;
    int status = 200;
    bool isCutShort = false; // The connection breaks halfway through the body.
    bool isHeld = false;     // Not sent until release().
    bool isTrickled = false; // The body comes a piece at each trickle().
    qsizetype piece = 1;
};

// What the service holds for a word: its scrap, "Y" or "N", and its study, yet, skipped or clear.
// Empty where the service has not said.
struct WordMarks {
    QString isScraped;
    QString status;
};

class ScriptedService {
public:
    using Script = std::function<HttpResponse(const HttpRequest&)>;

    ScriptedService();

    QString url() const;

    void on(const QString& name, HttpResponse response);
    void on(const QString& name, Script script);
    // Answers with status 500.
    void fail(const QString& name) { on(name, HttpResponse({}, 500)); }
    void restore(const QString& name) { scripts_.remove(name); }
    HttpResponse defaultResponse(const HttpRequest& request) const;

    // Keeps back the answers to `name`, until release() sends them and ends the hold.
    void hold(const QString& name) { holds_ << name; }
    void release(const QString& name);
    void releaseAll();
    // Sends the next piece of every trickled body, and ends those that are whole.
    void trickle();
    // Breaks the connections of the replies that are cut short, which wait for it with half of
    // their bodies sent. The rig does so once all else is at rest: Qt then fails the same requests
    // in every run, where a break amid other requests fails whichever it has just given that
    // connection. Says whether there were any.
    bool breakCutShort();
    // Whether the app's request `asked` will get no further until something is released or
    // trickled. `underWay` is every request that the app still waits for: those it has given up
    // on hold up no other, whether or not the service has seen their connections close yet.
    bool isHolding(const Http::InFlight& asked, const std::vector<Http::InFlight>& underWay) const;

    // The queries that `name` has been asked with, in order.
    QStringList queries(const QString& name) const;
    std::vector<HttpRequest> requests;

    // May change any response just before it is sent.
    std::function<void(const HttpRequest&, HttpResponse&)> tamper;

    // Off until a test sets it. The service then takes the marks of the requests that change a
    // word's scrap or study, unless it fails them (a status of 400 or more), and answers the day's
    // words, the word's record and the lists of my words with what it holds. A word's marks begin
    // as its first reply has them, and its record is known by the record's id.
    //
    // A scraped word is on the scrapped list. One that is not is on the memorised list once it has
    // been on a list, been moved, been marked known or won its game. The words of a list reply
    // that the service has not listed yet begin on that reply's list, and the reply gives the page
    // its length; the list is served from what the service holds, page by page from sStart, with
    // the words that the replies have described.
    bool keepsMarks = false;
    std::map<QString, WordMarks> marks;  // By vocaIdx.
    QHash<QString, QString> recordWords; // The vocaIdx of each logCellSubIdx.
    // The words whose marks the app has been told otherwise than the service holds them, because a
    // reply was changed on its way. A later true reply need not mend what a screen shows, since a
    // screen may keep the words it first read; a mark request for the word clears it.
    std::set<QString> misinformed;

    // The list that the service holds the word on: "1" scrapped, "2" memorised, or empty.
    QString listOf(const QString& vocaIdx) const;

private:
    struct Exchange {
        QPointer<QTcpSocket> socket;
        HttpRequest request;
        HttpResponse response;
        qsizetype trickled = 0;
    };

    // Of a request whose head has come whole.
    void receive(QTcpSocket& socket, const QByteArray& head);
    void send(const Exchange& exchange);
    static void sendHead(const Exchange& exchange);
    void answerWithMarks(const HttpRequest& request, HttpResponse& response);
    void learnWords(const QString& xml);
    QString myWordPage(const HttpRequest& request, const QString& xml);
    void putOnList(const QString& vocaIdx) { listedAt_[vocaIdx] = ++listings_; }
    void takeMarks(const HttpRequest& request);
    void noteWhatIsTold(const Exchange& exchange);

    QTcpServer server_;
    QHash<QString, Script> scripts_;
    QStringList holds_;
    std::vector<Exchange> held_;
    std::vector<Exchange> trickling_;
    std::vector<Exchange> breaking_;
    QHash<int, QString> dayWords_; // The vocaIdx of each wordSeq.
    // What the replies have said of each word, as XML text, by vocaIdx and element.
    std::map<QString, QHash<QString, QString>> wordTexts_;
    std::map<QString, quint64> listedAt_; // When each listed word joined its list: later is newer.
    quint64 listings_ = 0;
};

} // namespace pelinor::harness
