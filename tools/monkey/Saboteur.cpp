/*
 * Alters the scripted service's replies through its tamper hook. A reply first gets its
 * variations, valid values that lead the app down different roads, and then, as often as faultRate
 * says, one fault: an error status, a cut, a hold, a truncated body or a garbled one. The random
 * choices for a reply come from dice seeded by the run, the request's ticket and its name, so they
 * do not depend on the order in which requests arrive. The marks are stirred separately, with the
 * caller's dice.
 */
#include "Saboteur.h"

#include "Dice.h"

#include <QRegularExpression>

namespace pelinor::monkey {
namespace {

const QStringList kAwkwardValues{"",
                                 "0",
                                 "-1",
                                 "1",
                                 "7",
                                 "101",
                                 "2147483647",
                                 "-2147483648",
                                 "99999999999",
                                 "1e300",
                                 "nan",
                                 "0.5",
                                 " ",
                                 "Y",
                                 "BOSS",
                                 "MULTI",
                                 "locked",
                                 "clear",
                                 "yet",
                                 "{",
                                 "} {x} }",
                                 "../../x",
                                 "file:///http",
                                 "&lt;img src='x'&gt;",
                                 "café, 42!",
                                 "😀",
                                 "\\n\\n",
                                 QString("long ").repeated(60)};

struct Variation {
    QString endpoint;
    QString element;
    QStringList values; // One of them, at times, replaces every such element's text.
};

const std::vector<Variation> kVariations{
    {"setInfo", "version", {"8.0", "9.0"}},
    {"url_setUp", "allowMyWordAuto", {"1"}},
    {"url_setUp", "speedMiniGame", {"0", "2"}},
    {"url_selectDay", "status", {"studying"}},
    {"url_selectDay", "dayProgress", {"0"}},
    {"url_wordInfo", "miniGame", {"slider", "spinner", "sequencer"}},
    {"url_wordInfo", "expression", {"a", "go", "look it up", "it's 9 o'clock"}},
    {"url_wordSummary", "isPromoted", {"Y", "N"}},
    {"url_gameBossClearAct", "isPromoted", {"Y", "N"}},
};

void vary(const QString& endpoint, QByteArray& body, Dice& dice)
{
    for (const auto& [name, element, values] : kVariations) {
        // An entry for this endpoint is passed over four times in ten, which leaves the service's
        // own value in place.
        if (name != endpoint || dice.chance(0.4))
            continue;
        // Matches up to the next opening bracket and puts that back, so the closing tag survives:
        // <status>locked</status> becomes <status>studying</status>. The value is picked once, so
        // all such elements in the reply get the same one.
        const QRegularExpression pattern(QString("<%1>[^<]*<").arg(element));
        body = QString(body)
                   .replace(pattern, QString("<%1>%2<").arg(element, dice.pick(values)))
                   .toUtf8();
    }
}

void replaceMatch(QString& xml, const QRegularExpression& pattern, Dice& dice,
                  const std::function<QString(const QString&)>& replacement)
{
    std::vector<QRegularExpressionMatch> matches;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(xml))
        matches.push_back(match);
    // pick needs at least one element, so a document without a match stays as it is.
    if (matches.empty())
        return;
    const QRegularExpressionMatch chosen = dice.pick(matches);
    xml.replace(chosen.capturedStart(), chosen.capturedLength(), replacement(chosen.captured()));
}

// Keeps the document well-formed, so that the nonsense reaches the screens.
QByteArray garbleXml(QString xml, Dice& dice)
{
    static const QRegularExpression value(R"((?<=>)[^<>\n]+(?=</))");
    // The lookbehind rules out a match at the very start, so a root element that opens the text is
    // never removed or doubled.
    static const QRegularExpression element(R"((?<!^)<(\w+)>.*?</\1>)",
                                            QRegularExpression::DotMatchesEverythingOption);
    if (dice.chance(0.1))
        return "<reply/>";
    // Counts down to 0 inclusive, so a draw of 0 still makes one change and a draw of 7 makes
    // eight.
    for (int change = dice.below(8); change >= 0; --change) {
        if (dice.chance(0.8))
            replaceMatch(xml, value, dice, [&](auto&) { return dice.pick(kAwkwardValues); });
        else
            replaceMatch(xml, element, dice,
                         [&](auto& whole) { return whole.repeated(dice.below(3)); });
    }
    return xml.toUtf8();
}

// Spares the service's address: at another host or port, the run would depend on who listens there.
QByteArray flipBytes(const QByteArray& body, const QByteArray& origin, Dice& dice)
{
    QByteArray flipped = body;
    // One to six bytes are overwritten. The body must not be empty, which tamper sees to before it
    // calls this.
    for (int flips = dice.below(6); flips >= 0; --flips) {
        const int place = dice.below(body.size());
        flipped[place] = char(dice.below(256));
    }
    // If a flip has altered the number of times the address occurs, all the flips are dropped and
    // the body goes out as it came.
    return flipped.count(origin) == body.count(origin) ? flipped : body;
}

} // namespace

Saboteur::Saboteur(harness::ScriptedService& service, quint32 seed)
    : service_(service), seed_(seed), origin_(service.url().toUtf8() + '/')
{
    // The hook keeps a pointer to this object, which must therefore stay at its place in memory
    // for as long as the service may call it.
    service.tamper = std::bind_front(&Saboteur::tamper, this);
}

void Saboteur::stirMarks(Dice& dice)
{
    for (auto& [vocaIdx, marks] : service_.marks) {
        // The new status may equal the old one, so of the 30% drawn about a third stay as they
        // were.
        if (dice.chance(0.3))
            marks.status = dice.pick(std::array{"yet", "skipped", "clear"});
        if (dice.chance(0.2))
            marks.isScraped = marks.isScraped == "Y" ? "N" : "Y";
    }
}

void Saboteur::tamper(const harness::HttpRequest& request, harness::HttpResponse& response)
{
    // Dice of its own for each of the app's requests, because parallel requests arrive in any
    // order, and one that the app gives up on may or may not arrive at all.
    // The seed goes into the text: handed to qHash, it would be salted anew in every process.
    Dice dice(quint32(qHash(QString("%1 %2 ").arg(seed_).arg(request.ticket) + request.name)));
    QByteArray& body = response.body;
    const bool isXml = body.startsWith('<');
    if (isXml)
        vary(request.name, body, dice);
    // The variations above are already in the body, so they go on even at a fault rate of 0. The
    // check for an empty body protects the draws below, which need at least one byte.
    if (!dice.chance(faultRate) || body.isEmpty())
        return;

    // Of eight equal draws, one gives the error status, one the cut, two the hold, one the
    // truncation and three the garbling.
    switch (dice.below(8)) {
    case 0:
        response.status = 500;
        return;
    case 1:
        response.isCutShort = true;
        return;
    case 2:
    case 3:
        // The reply stays back until someone calls releaseAll on the service, as the learner does
        // now and then and on the way home.
        response.isHeld = true;
        return;
    case 4:
        // Always loses at least one byte: a body of 10 keeps 0 to 9.
        body.truncate(dice.below(body.size()));
        return;
    default:
        if (isXml && dice.chance(0.9))
            body = garbleXml(body, dice);
        else
            body = flipBytes(body, origin_, dice);
    }
}

} // namespace pelinor::monkey
