#include "support/ScriptedService.h"

#include "support/StandIns.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

namespace pelinor::harness {
namespace {

// Qt keeps further requests to one host waiting.
constexpr int kConnectionsPerHost = 6;

QByteArray drawEmoji(QSize size, const QString& background, char32_t emoji)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int side = std::min(size.width(), size.height());
    if (background != "none") {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor('#' + background));
        const double radius = std::min(side / 2, 22);
        painter.drawRoundedRect(picture.rect(), radius, radius);
    }
    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, side * 6 / 10));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromUcs4(&emoji, 1));

    QBuffer png;
    picture.save(&png, "png", 90);
    return png.data();
}

HttpResponse contentFile(const QString& path)
{
    static const QRegularExpression picture(R"(^pic/(\d{1,4})x(\d{1,4})/(\w+)/(\w+)\.png$)");
    static QHash<QString, QByteArray> drawn;
    if (const auto match = picture.match(path); match.hasMatch()) {
        QByteArray& png = drawn[path];
        const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
        if (png.isEmpty() && !size.isEmpty())
            png = drawEmoji(size, match.captured(3), match.captured(4).toUInt(nullptr, 16));
        return png;
    }
    return path.endsWith(".mp3") ? fixture("media/word.mp3") : HttpResponse({}, 404);
}

const QStringList kMarkedReads{"url_selectWord", "url_dayClear", "url_wordInfo"};

const QRegularExpression& wordElement()
{
    static const QRegularExpression word(R"(<word>.*?</word>)",
                                         QRegularExpression::DotMatchesEverythingOption);
    return word;
}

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
        if (!xml.contains(pattern))
            continue;
        if (value->isEmpty())
            *value = elementText(xml, name);
        else
            xml.replace(pattern, QString("<%1>%2</%1>").arg(name, *value));
    }
}

// What Qt puts into the request line.
bool isOpen(const QPointer<QTcpSocket>& socket)
{
    return socket && socket->state() == QTcpSocket::ConnectedState;
}

} // namespace

QString HttpRequest::value(const QString& parameter) const
{
    return QUrlQuery(query).queryItemValue(parameter, QUrl::FullyDecoded);
}

ScriptedService::ScriptedService()
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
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
    scripts_[name] = std::move(script);
}

HttpResponse ScriptedService::defaultResponse(const HttpRequest& request) const
{
    if (request.name.contains("missing"))
        return {{}, 404};
    if (request.target.startsWith("/content/"))
        return contentFile(request.name);
    const QByteArray reply = fixture("replies/" + request.name + ".xml");
    return reply.isEmpty() ? "<reply><returnStatus>PASS</returnStatus></reply>" : reply;
}

void ScriptedService::receive(QTcpSocket& socket, const QByteArray& head)
{
    static const QRegularExpression suffixes(R"((&?temp=[\d.]+&lcv=[\d.]+)+$)");
    static const QRegularExpression ticket(QString("\r\n%1: (\\d+)\r\n").arg(Http::kTicketHeader),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString target = head.split(' ').value(1);
    const QString name = target.section('?', 0, 0).section('/', 2).remove(".php");
    const HttpRequest request{name, target.section('?', 1).remove(suffixes), target,
                              ticket.match(head).captured(1).toULongLong()};
    requests.push_back(request);

    const Script script = scripts_.value(name);
    Exchange exchange{&socket, request, script ? script(request) : defaultResponse(request)};
    if (exchange.response.body.startsWith('<'))
        exchange.response.body.replace("{base}", url().toUtf8());
    if (keepsMarks && name == "url_scrapAct")
        misinformed.erase(request.value("vocaIdx")); // What the app shows is now its own doing.
    if (keepsMarks)
        answerWithMarks(request, exchange.response);
    if (tamper)
        tamper(request, exchange.response);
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
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml))
            dayWords_[elementText(word.captured(), "wordSeq").toInt()] =
                elementText(word.captured(), "vocaIdx");
    }
    if (!kMarkedReads.contains(request.name) || response.status >= 400)
        return;
    if (request.name == "url_wordInfo") {
        const QString vocaIdx = elementText(xml, "vocaIdx");
        recordWords[elementText(xml, "logCellSubIdx")] = vocaIdx;
        applyMarks(xml, marks[vocaIdx]);
    } else {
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

void ScriptedService::takeMarks(const HttpRequest& request)
{
    const auto study = [this](const QString& vocaIdx, const QString& status) {
        if (vocaIdx.isEmpty() || marks[vocaIdx].status == "clear")
            return false;
        marks[vocaIdx].status = status;
        return true;
    };
    if (request.name == "url_scrapAct") {
        marks[request.value("vocaIdx")].isScraped = request.value("isScraped");
    } else if (request.name == "url_knowWordAct") {
        const QString known = request.value("kwStr");
        for (int index = 0; index < known.size(); ++index) {
            if (known[index] == '1' && study(dayWords_.value(index + 1), "clear"))
                marks[dayWords_.value(index + 1)].isScraped = "N"; // Memorised.
        }
    } else if (request.name == "url_skipAct") {
        study(recordWords.value(request.value("logCellSubIdx")), "skipped");
    } else if (request.name == "url_wordSummary") {
        study(recordWords.value(request.value("logCellSubIdx")), "clear");
    } else if (request.name == "url_resetAct") {
        marks.clear();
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
        const bool isScrapTrue =
            (elementText(told, "isScraped") == "Y") == (held->second.isScraped == "Y");
        const bool isStatusTrue =
            !told.contains("<status>") || elementText(told, "status") == held->second.status;
        if (!isScrapTrue || !isStatusTrue)
            misinformed.insert(vocaIdx);
    };
    if (exchange.request.name == "url_wordInfo") {
        note(xml);
    } else {
        for (const QRegularExpressionMatch& word : wordElement().globalMatch(xml))
            note(word.captured());
    }
}

void ScriptedService::sendHead(const Exchange& exchange)
{
    const HttpResponse& response = exchange.response;
    exchange.socket->write(
        QString("HTTP/1.1 %1 -\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
            .arg(response.status)
            .arg(response.body.size())
            .toLatin1());
}

void ScriptedService::send(const Exchange& exchange)
{
    if (!isOpen(exchange.socket))
        return;
    if (keepsMarks)
        noteWhatIsTold(exchange);
    sendHead(exchange);
    const HttpResponse& response = exchange.response;
    if (response.isTrickled) {
        trickling_.push_back(exchange);
        return;
    }
    if (response.isCutShort) {
        exchange.socket->write(response.body.left(response.body.size() / 2));
        breaking_.push_back(exchange);
        return;
    }
    exchange.socket->write(response.body);
    exchange.socket->disconnectFromHost();
}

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

bool ScriptedService::isHolding(const Http::InFlight& asked,
                                const std::vector<Http::InFlight>& underWay) const
{
    const auto isAwaited = [&underWay](const Exchange& exchange) {
        return exchange.socket && std::ranges::any_of(underWay, [&exchange](const auto& each) {
                   return each.ticket == exchange.request.ticket;
               });
    };
    // Each exchange that waits takes one of Qt's connections to the host. One whose reply has
    // begun waits only once the app has every byte sent so far.
    int open = 0;
    const auto holds = [&](const std::vector<Exchange>& exchanges, auto sentSoFar) {
        for (const Exchange& exchange : exchanges) {
            if (!isAwaited(exchange))
                continue;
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
