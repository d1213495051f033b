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

    QTcpServer server_;
    QHash<QString, Script> scripts_;
    QStringList holds_;
    std::vector<Exchange> held_;
    std::vector<Exchange> trickling_;
    std::vector<Exchange> breaking_;
};

} // namespace pelinor::harness
