/*
 * Runs an HTTP server on the local machine that answers from scripts, fixture files and pictures
 * drawn on demand. A request goes through receive, which records it, chooses the response, lets
 * the held marks and then tamper change it, and lets the request change the marks. The exchange is
 * then sent, or parked until release, trickle or breakCutShort moves it on. While keepsMarks is
 * set, marks, listedAt_ and wordTexts_ act as the service's memory, and misinformed gathers words
 * whose marks were told differently from what is held. isHolding tells whether a request can get
 * no further until the service acts.
 */
#include "support/ScriptedService.h"

#include "support/StandIns.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

namespace pelinor::harness {
namespace {

// Qt keeps further requests to one host waiting.
constexpr int kConnectionsPerHost = 6;

// Sizes follow the shorter side: a 100 by 40 picture has side 40, so its corners get radius 20 and
// the emoji 24 pixels. The radius stops growing at 22.
QByteArray drawEmoji(QSize size, const QString& background, char32_t emoji)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int side = std::min(size.width(), size.height());
    // The background is a colour without its '#'; "none" leaves the picture transparent around the
    // emoji.
    if (background != "none") {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor('#' + background));
        const double radius = std::min(side / 2, 22);
        painter.drawRoundedRect(picture.rect(), radius, radius);
    }
    QFont font("Noto Color Emoji");
    // A font needs a pixel size above zero, and a side of 1 would give 6 / 10 = 0.
    font.setPixelSize(std::max(1, side * 6 / 10));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromUcs4(&emoji, 1));

    QBuffer png;
    picture.save(&png, "png", 90);
    return png.data();
}

// The picture's whole description is in its path: "pic/80x60/none/1f600.png" is 80 by 60, without
// background, showing U+1F600. Other paths get the one shared sound if they end in ".mp3", and a
// 404 if not.
HttpResponse contentFile(const QString& path)
{
    static const QRegularExpression picture(R"(^pic/(\d{1,4})x(\d{1,4})/(\w+)/(\w+)\.png$)");
    static QHash<QString, QByteArray> drawn;
    if (const auto match = picture.match(path); match.hasMatch()) {
        // Drawn once for each path, so asking again gives the same bytes without drawing. A size
        // with a zero side is never drawn and gives an empty body.
        QByteArray& png = drawn[path];
        const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
        if (png.isEmpty() && !size.isEmpty())
            png = drawEmoji(size, match.captured(3), match.captured(4).toUInt(nullptr, 16));
        return png;
    }
    return path.endsWith(".mp3") ? fixture("media/word.mp3") : HttpResponse({}, 404);
}

// The reads that answerWithMarks rewrites and noteWhatIsTold checks. The two must agree, hence one
// list.
const QStringList kMarkedReads{"url_selectWord", "url_dayClear", "url_wordInfo", "url_myWordList"};
// What a list of my words tells of each word.
const QStringList kListedTexts{"expression", "meaning", "vocaClass", "charImage", "vocaSound"};
// Of a local service.
constexpr qsizetype kLongestPage = 20;

// The match is lazy, so neighbouring words stay separate elements, and the dot takes in line
// breaks because a word may span lines.
const QRegularExpression& wordElement()
{
    static const QRegularExpression word(R"(<word>.*?</word>)",
                                         QRegularExpression::DotMatchesEverythingOption);
    return word;
}

// Gives the first such element's text, trimmed, or an empty string if there is none or it contains
// other elements. To read one word of several, pass that word's element and not the whole reply.
QString elementText(const QString& xml, const QString& name)
{
    const QRegularExpression pattern(QString("<%1>([^<]*)</%1>").arg(name));
    return pattern.match(xml).captured(1).trimmed();
}

// Fills in what the service holds, and takes from the reply what it has not said yet.
void applyMarks(QString& xml, WordMarks& held)
{
    for (auto [name, value] :
         {std::pair("isScraped", &held.isScraped), std::pair("status", &held.status)}) {
        const QRegularExpression pattern(QString("<%1>[^<]*</%1>").arg(name));
        // A reply without the element neither gains one nor teaches the service anything.
        if (!xml.contains(pattern))
            continue;
        // Empty means not yet known. If the first reply says "N", "N" is held; once a request has
        // made that "Y", later replies that still say "N" go out saying "Y".
        if (value->isEmpty())
            *value = elementText(xml, name);
        else
            xml.replace(pattern, QString("<%1>%2</%1>").arg(name, *value));
    }
}

// What Qt puts into the request line.
bool isOpen(const QPointer<QTcpSocket>& socket)
{
    // The pointer turns null when the socket deletes itself after disconnecting. A socket that is
    // still closing counts as not open.
    return socket && socket->state() == QTcpSocket::ConnectedState;
}

} // namespace

QString HttpRequest::value(const QString& parameter) const
{
    return QUrlQuery(query).queryItemValue(parameter, QUrl::FullyDecoded);
}

ScriptedService::ScriptedService()
{
    // No port is named, so the system picks a free one, and url() has to ask the server which it
    // was.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                // Peeking leaves the bytes in the socket, so a head that arrives in pieces is
                // looked at again with each new piece and read only once its closing blank line is
                // there.
                if (socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
                    receive(*socket, socket->readAll());
            });
        }
    });
}

QString ScriptedService::url() const
{
    return QString("http://127.0.0.1:%1").arg(server_.serverPort());
}

void ScriptedService::on(const QString& name, HttpResponse response)
{
    on(name, [response = std::move(response)](const HttpRequest&) { return response; });
}

void ScriptedService::on(const QString& name, Script script)
{
    // A later script for the same name takes the place of the earlier one.
    scripts_[name] = std::move(script);
}

HttpResponse ScriptedService::defaultResponse(const HttpRequest& request) const
{
    // Tested first, so a content path containing "missing" gives a 404 as well.
    if (request.name.contains("missing"))
        return {{}, 404};
    if (request.target.startsWith("/content/"))
        return contentFile(request.name);
    const QByteArray reply = fixture("replies/" + request.name + ".xml");
    // With nothing in the fixture, the request simply passes.
    return reply.isEmpty() ? "<reply><returnStatus>PASS</returnStatus></reply>" : reply;
}

void ScriptedService::receive(QTcpSocket& socket, const QByteArray& head)
{
    // Cuts these trailing parameters, even when repeated, so that queries compare equal from run
    // to run: "a=1&temp=0.5&lcv=2" becomes "a=1". The target keeps them.
    static const QRegularExpression suffixes(R"((&?temp=[\d.]+&lcv=[\d.]+)+$)");
    static const QRegularExpression ticket(QString("\r\n%1: (\\d+)\r\n").arg(Http::kTicketHeader),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString target = head.split(' ').value(1);
    // Drops the first folder and the ending: "/app/url_wordInfo.php?x=1" gives "url_wordInfo", and
    // "/content/pic/a.png" gives "pic/a.png". Scripts, holds and fixtures go by this name.
    const QString name = target.section('?', 0, 0).section('/', 2).remove(".php");
    // A request without the header gets ticket 0.
    const HttpRequest request{name, target.section('?', 1).remove(suffixes), target,
                              ticket.match(head).captured(1).toULongLong()};
    requests.push_back(request);

    // Taken as a copy, so a script may replace itself by calling on() for its own name while it
    // runs.
    const Script script = scripts_.value(name);
    Exchange exchange{&socket, request, script ? script(request) : defaultResponse(request)};
    // Only markup is searched for the placeholder; the bytes of pictures and sounds must stay as
    // they are.
    if (exchange.response.body.startsWith('<'))
        exchange.response.body.replace("{base}", url().toUtf8());
    if (keepsMarks && name == "url_scrapAct")
        misinformed.erase(request.value("vocaIdx")); // What the app shows is now its own doing.
    if (keepsMarks)
        answerWithMarks(request, exchange.response);
    if (tamper)
        tamper(request, exchange.response);
    // Comes after tamper, so a request that tamper turned into a failure leaves the marks alone.
    // It comes before holding, so a held request has already had its effect and only its reply is
    // late.
    if (keepsMarks && exchange.response.status < 400)
        takeMarks(request);
    if (exchange.response.isHeld || holds_.contains(name))
        held_.push_back(std::move(exchange));
    else
        send(exchange);
}

void ScriptedService::answerWithMarks(const HttpRequest& request, HttpResponse& response)
{
    QString xml = QString::fromUtf8(response.body);
    if (request.name == "url_selectWord" || request.name == "url_selectWordKnown") {
        // Remembers which word stands at which place of the day, because url_knowWordAct names
        // words by place alone. This covers url_selectWordKnown too, whose reply is otherwise left
        // as it is.
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml))
            dayWords_[elementText(word.captured(), "wordSeq").toInt()] =
                elementText(word.captured(), "vocaIdx");
    }
    if (!kMarkedReads.contains(request.name) || response.status >= 400)
        return;
    // Learns from the reply before tamper sees it, so an id that tamper invents does not become a
    // known word.
    learnWords(xml);
    if (request.name == "url_myWordList") {
        xml = myWordPage(request, xml);
    } else if (request.name == "url_wordInfo") {
        const QString vocaIdx = elementText(xml, "vocaIdx");
        // url_skipAct and url_wordSummary send only this record id, so the word behind it is kept
        // for them.
        recordWords[elementText(xml, "logCellSubIdx")] = vocaIdx;
        applyMarks(xml, marks[vocaIdx]);
    } else {
        // Marks are applied word by word, as a replacement over the whole reply would give all
        // words the same mark. Matches refer to positions in the unchanged xml, so the result is
        // put together separately, with the text between words copied over.
        QString answered;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml)) {
            QString element = word.captured();
            applyMarks(element, marks[elementText(element, "vocaIdx")]);
            answered += xml.mid(from, word.capturedStart() - from) + element;
            from = word.capturedEnd();
        }
        xml = answered + xml.mid(from);
    }
    response.body = xml.toUtf8();
}

void ScriptedService::learnWords(const QString& xml)
{
    const auto learn = [this](const QString& word) {
        const QString vocaIdx = elementText(word, "vocaIdx");
        if (vocaIdx.isEmpty())
            return;
        QHash<QString, QString>& texts = wordTexts_[vocaIdx];
        for (const QString& name : kListedTexts) {
            // The first text that is not empty stays; later replies only fill gaps.
            if (texts.value(name).isEmpty())
                texts[name] = elementText(word, name);
        }
    };
    if (!xml.contains("<word>"))
        return learn(xml); // A study record.
    for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml))
        learn(word.captured());
}

// Gives "1" for a scrapped word, "2" for one that was put on a list and is now "N", and an empty
// string for the rest. A word that a reply merely described as "N" is on no list, as it has no
// entry in listedAt_.
QString ScriptedService::listOf(const QString& vocaIdx) const
{
    const auto held = marks.find(vocaIdx);
    if (held == marks.end())
        return {};
    if (held->second.isScraped == "Y")
        return "1";
    return held->second.isScraped == "N" && listedAt_.contains(vocaIdx) ? "2" : QString();
}

// The page that the request asks for, of the list that the service holds. `xml` is the reply that
// the service would give without its marks.
QString ScriptedService::myWordPage(const HttpRequest& request, const QString& xml)
{
    // Words on list 2 hold "N" and those on list 1 "Y", so the list a reply belongs to tells the
    // mark of its words.
    const QString mark = elementText(xml, "listType") == "2" ? "N" : "Y";
    qsizetype pageLength = 0;
    for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml)) {
        ++pageLength;
        const QString vocaIdx = elementText(word.captured(), "vocaIdx");
        WordMarks& held = marks[vocaIdx];
        if (held.isScraped.isEmpty())
            held.isScraped = mark;
        // What the service holds outweighs the reply: a word already held with the other mark is
        // not added here.
        if (held.isScraped == mark && !listedAt_.contains(vocaIdx))
            putOnList(vocaIdx);
    }
    // A word that was scrapped out of the service's sight joined the list then.
    for (const auto& [vocaIdx, held] : marks) {
        if (held.isScraped == "Y" && !listedAt_.contains(vocaIdx))
            putOnList(vocaIdx);
    }

    // Whatever is not "2" asks for list 1. For the part of speech, "A" lets all words through.
    const QString list = request.value("sType") == "2" ? "2" : "1";
    const QString partOfSpeech = request.value("sOpt2");
    std::vector<QString> listed;
    for (const auto& [vocaIdx, held] : marks) {
        if (listOf(vocaIdx) == list &&
            (partOfSpeech == "A" || wordTexts_[vocaIdx].value("vocaClass") == partOfSpeech))
            listed.push_back(vocaIdx);
    }
    // 1 newest first, 2 oldest first, 3 A to Z and 4 Z to A; ties go by vocaIdx.
    const int order = request.value("sOpt").toInt();
    // The lookups by at() need an entry for every listed word. List 2 requires one in listOf, and
    // the loop above calls putOnList for scrapped words that lack one. The last comparison, by
    // vocaIdx, keeps the order the same from run to run.
    std::ranges::sort(listed, [&](const QString& one, const QString& other) {
        if (order == 3 || order == 4) {
            const int byLetters =
                QString::compare(wordTexts_[one].value("expression"),
                                 wordTexts_[other].value("expression"), Qt::CaseInsensitive);
            if (byLetters != 0)
                return order == 3 ? byLetters < 0 : byLetters > 0;
        } else if (const quint64 since = listedAt_.at(one), then = listedAt_.at(other);
                   since != then) {
            return order == 2 ? since < then : since > then;
        }
        return one < other;
    });

    // A page is as long as the reply's own list; without words there, the fallback applies.
    if (pageLength == 0)
        pageLength = kLongestPage;
    // sStart counts from 1, and a missing or zero value means the start. With 45 words and pages
    // of 20, sStart 21 gives indexes 20 to 39, while wordCnt still says 45. A start past the end
    // gives a page without words.
    const qsizetype first = std::max(1, request.value("sStart").toInt()) - 1;
    QString page =
        QString("<reply><listType>%1</listType><wordCnt>%2</wordCnt>").arg(list).arg(listed.size());
    for (qsizetype index = first; index < std::min(qsizetype(listed.size()), first + pageLength);
         ++index) {
        const QString& vocaIdx = listed[size_t(index)];
        page += "<word><vocaIdx>" + vocaIdx + "</vocaIdx>";
        for (const QString& name : kListedTexts)
            page += QString("<%1>%2</%1>").arg(name, wordTexts_[vocaIdx].value(name));
        page += "</word>";
    }
    return page + "</reply>";
}

void ScriptedService::takeMarks(const HttpRequest& request)
{
    // "clear" is final: a skipped word can become clear, but a clear one is never set back to
    // skipped. Returns whether the status was set, and refuses an unknown word, whose id is empty.
    const auto study = [this](const QString& vocaIdx, const QString& status) {
        if (vocaIdx.isEmpty() || marks[vocaIdx].status == "clear")
            return false;
        marks[vocaIdx].status = status;
        return true;
    };
    if (request.name == "url_scrapAct") {
        // A service has no word by an id that none of its replies gave, such as one that a reply
        // changed on its way.
        const QString vocaIdx = request.value("vocaIdx");
        if (!wordTexts_.contains(vocaIdx))
            return;
        marks[vocaIdx].isScraped = request.value("isScraped");
        // Also called when the word is unscrapped: with "N" held, its place in listedAt_ is what
        // puts it on list 2.
        putOnList(vocaIdx);
    } else if (request.name == "url_knowWordAct") {
        // The character at index i stands for the word at place i + 1, so "0110" marks words 2 and
        // 3. Words that are already clear are passed over and keep their place on the lists.
        const QString known = request.value("kwStr");
        for (int index = 0; index < known.size(); ++index) {
            const QString vocaIdx = dayWords_.value(index + 1);
            if (known[index] == '1' && study(vocaIdx, "clear")) {
                marks[vocaIdx].isScraped = "N"; // Memorised.
                putOnList(vocaIdx);
            }
        }
    } else if (request.name == "url_skipAct") {
        study(recordWords.value(request.value("logCellSubIdx")), "skipped");
    } else if (request.name == "url_wordSummary") {
        const QString vocaIdx = recordWords.value(request.value("logCellSubIdx"));
        study(vocaIdx, "clear");
        // A game won lists a word that no list holds yet.
        if (request.value("rLife").toInt() > 0 && !vocaIdx.isEmpty() && listOf(vocaIdx).isEmpty()) {
            marks[vocaIdx].isScraped = "N";
            putOnList(vocaIdx);
        }
    } else if (request.name == "url_resetAct") {
        // Forgets marks and lists but keeps the learned texts and the ids of words, so the next
        // replies teach the marks afresh.
        marks.clear();
        listedAt_.clear();
        misinformed.clear();
    }
}

// Compares the marks in a reply as it goes out with those that the service holds.
void ScriptedService::noteWhatIsTold(const Exchange& exchange)
{
    const HttpResponse& response = exchange.response;
    if (!kMarkedReads.contains(exchange.request.name) || response.status >= 400 ||
        response.isCutShort)
        return;
    const QString xml = QString::fromUtf8(response.body);
    const auto note = [this](const QString& told) {
        const QString vocaIdx = elementText(told, "vocaIdx");
        const auto held = marks.find(vocaIdx);
        if (held == marks.end())
            return;
        // Compared as yes or no, so an absent or empty element counts as "N". The status is
        // compared only where the reply gives one.
        const bool isScrapTrue =
            (elementText(told, "isScraped") == "Y") == (held->second.isScraped == "Y");
        const bool isStatusTrue =
            !told.contains("<status>") || elementText(told, "status") == held->second.status;
        if (!isScrapTrue || !isStatusTrue)
            misinformed.insert(vocaIdx);
    };
    if (exchange.request.name == "url_myWordList") {
        // The app keeps the list it asked for when the reply names neither.
        const QString named = elementText(xml, "listType");
        const QString list = named == "1" || named == "2" ? named : exchange.request.value("sType");
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml)) {
            const QString vocaIdx = elementText(word.captured(), "vocaIdx");
            // A page carries no marks of its own; being on the list is what it tells, so the word
            // must be on that same list here.
            if (marks.contains(vocaIdx) && listOf(vocaIdx) != list)
                misinformed.insert(vocaIdx);
        }
    } else if (exchange.request.name == "url_wordInfo") {
        note(xml);
    } else {
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml))
            note(word.captured());
    }
}

void ScriptedService::sendHead(const Exchange& exchange)
{
    // The length is that of the whole body even when only part of it will be sent, which lets the
    // app notice a reply that was cut short.
    const HttpResponse& response = exchange.response;
    exchange.socket->write(
        QString("HTTP/1.1 %1 -\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
            .arg(response.status)
            .arg(response.body.size())
            .toLatin1());
}

void ScriptedService::send(const Exchange& exchange)
{
    // An app that has gone is told nothing, so this comes before the marks are compared. As that
    // happens on sending, a reply that was held is measured against the marks of the moment it
    // leaves.
    if (!isOpen(exchange.socket))
        return;
    if (keepsMarks)
        noteWhatIsTold(exchange);
    sendHead(exchange);
    const HttpResponse& response = exchange.response;
    // Only the head goes out now; the body follows piece by piece with each call of trickle.
    if (response.isTrickled) {
        trickling_.push_back(exchange);
        return;
    }
    if (response.isCutShort) {
        // Rounds down, 2 bytes of 5, and isHolding must reckon the same half. The connection stays
        // open until breakCutShort closes it.
        exchange.socket->write(response.body.left(response.body.size() / 2));
        breaking_.push_back(exchange);
        return;
    }
    exchange.socket->write(response.body);
    // Qt closes the connection only after the written bytes have gone out.
    exchange.socket->disconnectFromHost();
}

// Returns whether any reply was waiting to be broken off, even if its socket had already closed.
bool ScriptedService::breakCutShort()
{
    const std::vector<Exchange> breaking = std::exchange(breaking_, {});
    for (const Exchange& exchange : breaking) {
        if (isOpen(exchange.socket))
            exchange.socket->disconnectFromHost();
    }
    return !breaking.empty();
}

void ScriptedService::trickle()
{
    // The queue is emptied first, and unfinished exchanges join it again, so each gets one piece a
    // call. A body of 10 bytes in pieces of 4 stands at 4, 8 and 10, and closes on the third call.
    for (Exchange& exchange : std::exchange(trickling_, {})) {
        if (!isOpen(exchange.socket))
            continue;
        const qsizetype piece = exchange.response.piece;
        exchange.socket->write(exchange.response.body.mid(exchange.trickled, piece));
        exchange.trickled = std::min(exchange.trickled + piece, exchange.response.body.size());
        if (exchange.trickled < exchange.response.body.size())
            trickling_.push_back(std::move(exchange));
        else
            exchange.socket->disconnectFromHost();
    }
}

void ScriptedService::release(const QString& name)
{
    // Lifts the hold for later requests too. Replies held under other names go back in their old
    // order.
    holds_.removeAll(name);
    for (Exchange& exchange : std::exchange(held_, {})) {
        if (exchange.request.name == name)
            send(exchange);
        else
            held_.push_back(std::move(exchange));
    }
}

void ScriptedService::releaseAll()
{
    holds_.clear();
    for (const Exchange& exchange : std::exchange(held_, {}))
        send(exchange);
}

// True when the request cannot move on by itself: its reply is parked here and the app has all
// that was sent, or other parked replies occupy all of Qt's connections to the host.
bool ScriptedService::isHolding(const Http::InFlight& asked,
                                const std::vector<Http::InFlight>& underWay) const
{
    // An exchange that the app has given up, or whose socket is gone, no longer takes up a
    // connection.
    const auto isAwaited = [&underWay](const Exchange& exchange) {
        return exchange.socket && std::ranges::any_of(underWay, [&exchange](const auto& each) {
                   return each.ticket == exchange.request.ticket;
               });
    };
    // Each exchange that waits takes one of Qt's connections to the host. One whose reply has
    // begun waits only once the app has every byte sent so far.
    int open = 0;
    // Looks through one queue; no value means undecided, so the next queue is tried. The count in
    // open runs on across the queues: three held and three trickling replies together reach six,
    // which leaves a seventh request waiting inside Qt.
    const auto holds = [&](const std::vector<Exchange>& exchanges, auto sentSoFar) {
        for (const Exchange& exchange : exchanges) {
            if (!isAwaited(exchange))
                continue;
            // If the app has received less than was sent, bytes are still on their way, and the
            // request is not waiting for the service.
            if (exchange.request.ticket == asked.ticket)
                return std::optional(asked.received == sentSoFar(exchange));
            if (++open == kConnectionsPerHost)
                return std::optional(true);
        }
        return std::optional<bool>();
    };
    const auto nothingYet = [](const Exchange&) { return qsizetype(0); };
    const auto trickled = [](const Exchange& each) { return each.trickled; };
    const auto halfway = [](const Exchange& each) { return each.response.body.size() / 2; };
    std::optional<bool> answer = holds(held_, nothingYet);
    if (!answer)
        answer = holds(trickling_, trickled);
    if (!answer)
        answer = holds(breaking_, halfway);
    return answer.value_or(false);
}

// In order of arrival, repeats included, and without the trailing parameters that receive cuts
// off.
QStringList ScriptedService::queries(const QString& name) const
{
    QStringList found;
    for (const HttpRequest& request : requests) {
        if (request.name == name)
            found << request.query;
    }
    return found;
}

} // namespace pelinor::harness
