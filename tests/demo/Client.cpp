/*
 * Plays the app's part in the tests: it fetches the set-up table once, looks up the address of
 * each endpoint there and reads the XML answers by XPath. `logIn` stores the learner's key, which
 * `call` then adds to later requests. The helpers for episodes and bosses build on `call` and hand
 * on the record as a piece of query.
 */
#include "Client.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <pugixml.hpp>

namespace pelinor::service {

Texts Response::all(const std::string& path) const
{
    pugi::xml_document document;
    document.load_buffer(body.data(), body.size());
    Texts texts;
    // Only an element's own first text is read, not that of its children. A body that is not XML
    // finds nothing, so `text` gives an empty string.
    for (const auto& found : document.document_element().select_nodes(path.c_str()))
        texts.push_back(found.node() ? found.node().child_value() : found.attribute().value());
    return texts;
}

std::string Response::join(const Texts& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (&text == &texts.front() ? "" : " ") + text;
    return joined;
}

Client::Client(const std::string& serviceUrl)
{
    network_.setProxy(QNetworkProxy::NoProxy);
    // Has to come before the first `call`, which takes its addresses from here.
    table_ = get(serviceUrl + "/xmlPelinor/setInfo.php?deviceType=AD");
}

Response Client::get(const std::string& url)
{
    const std::unique_ptr<QNetworkReply> reply(network_.get(QNetworkRequest(QUrl(url.c_str()))));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop also runs the service when that lives in the same thread, so waiting here does not
    // block the answer.
    loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

Response Client::call(const std::string& endpoint, const std::string& query)
{
    const std::string learner = query.find("pIdx") == query.npos ? "&pIdx=" + learner_ : "";
    return get(table_.text("*/url_" + endpoint) + "?" + query + learner + "&temp=4.07&lcv=8.0");
}

Response Client::signUp(const std::string& login)
{
    return call("userJoin", "mId=" + login + "&mPass=" + kDigest +
                                "&mName=%EB%AF%BC%EC%A7%80&mMobile=01012345678&mInfoSMS=Y");
}

Response Client::logIn(const std::string& login)
{
    const Response response = call("loginChk", "mID=" + login + "&mPW=" + kDigest);
    // A refused login empties the key, and later calls then send a blank pIdx.
    learner_ = response.text("userIdx");
    return response;
}

std::string Client::openEpisode(const std::string& day, int cell)
{
    return "logCellSubIdx=" +
           call("wordInfo", day + "&cellOrder=" + std::to_string(cell)).text("logCellSubIdx");
}

std::string Client::openBoss(const std::string& day)
{
    return "logCellSubIdx=" + call("gameBoss", day).text("logCellSubIdx");
}

Response Client::playEpisode(const std::string& day, int cell, int lives)
{
    const std::string record = openEpisode(day, cell);
    call("skipAct", record);
    return call("wordSummary", record + "&rLife=" + std::to_string(lives));
}

} // namespace pelinor::service
