#include "utils/XMLLoader.h"

#include "content/Loading.h"
#include "popup/PopupContainer.h"
#include "runtime/device/Files.h"
#include "runtime/net/Http.h"
#include "utils/FileUtil.h"

namespace pelinor {
namespace {

std::string_view identityOf(Id id)
{
    return {id.data(), size_t(id.size())};
}

// Whether a request lost to a failure is sent again at the retry, besides the current screen's
// data. Marks are sent again too, as mark() says.
bool isSentAgainAtRetry(Id id)
{
    static constexpr std::array kSentAgain{
        // Each tells the service what the learner did, and the screen waits for its answer.
        Data::CONTENT_EPISODE_SUMMARY,
        Data::CONTENT_BOSS_CLEAR,
        Data::CONTENT_JOIN,
        // A management tab is not the screen's own data, and the loading screen cannot go on
        // without the file.
        Data::CONTENT_MANAGEMENT_SUMMARY,
        Data::CONTENT_MANAGEMENT_REPORT,
        Data::CONTENT_LOGIN_INFO,
        // A page of my words asks for the selection that the list shows, which the arrows may
        // have changed since.
        Data::CONTENT_MY_WORD,
    };
    return std::ranges::find(kSentAgain, id) != kSentAgain.end();
}

// A request as it goes out again: with the parameters it had, at the address that the endpoint
// table gives now, which may have been read again since.
Request sentAgain(const Request& request)
{
    const auto now = requestFor(request.id, data());
    return now ? Request{request.id, request.kind, now->base, request.query} : request;
}

QString keyOfMark(Id id, const QString& subject)
{
    return QString::fromLatin1(id.data(), id.size()) + '/' + subject;
}

} // namespace

void XMLLoader::onLoad(Id id)
{
    request(id.isEmpty() ? data().currentContent : id, LOAD_COMPLETE);
}

void XMLLoader::onSend(Id id)
{
    request(id, SEND_COMPLETE);
}

void XMLLoader::mark(Id id, const QString& subject)
{
    const auto built = requestFor(id, data());
    if (!built)
        return;
    const QString key = keyOfMark(id, subject);
    latestMarks_.insert_or_assign(key, *built);
    start({*built, SEND_COMPLETE, key});
}

void XMLLoader::request(Id id, Event<Reply> completion)
{
    if (id == Data::CONTENT_LOGIN_INFO)
        return start({{id, Request::Submit, {}, {}}, completion});
    if (auto built = requestFor(id, data()))
        lastRequest_ = std::move(built);
    else if (lastRequest_)
        lastRequest_ = sentAgain(*lastRequest_);
    if (lastRequest_)
        start({*lastRequest_, completion});
}

void XMLLoader::start(const Errand& errand)
{
    if (errand.request.changesService()) {
        changes_.push_back(errand);
    } else {
        reading_.cancel();
        read_ = errand;
    }
    sendNext();
}

void XMLLoader::sendNext()
{
    if (!changing_.isActive() && !changes_.empty())
        changing_ = send(changes_.front());
    if (changes_.empty() && read_ && !reading_.isActive())
        reading_ = send(*read_);
}

// An unreadable login-info file is answered like an empty one, so that the app still reaches the
// login screen.
Handle XMLLoader::send(const Errand& errand)
{
    const auto done = [this, errand](const std::optional<QByteArray>& body) {
        complete(errand, body);
    };
    if (errand.request.id != Data::CONTENT_LOGIN_INFO)
        return http().get(*this, withSuffixes(errand.request.address(), data()), done);
    const QString path = QUrl(FileUtil::fileURL(Data::logFile)).toLocalFile();
    return files::read(*this, path, [done](const std::optional<QByteArray>& text) {
        done(text.value_or(QByteArray()));
    });
}

void XMLLoader::complete(const Errand& errand, const std::optional<QByteArray>& body)
{
    if (errand.request.changesService())
        changes_.pop_front();
    else
        read_.reset();
    const std::optional<Xml> xml = body ? Xml::parse(*body) : std::nullopt;
    if (!body || (!xml && errand.request.needsXml())) {
        fail(errand);
    } else {
        forgetMarkTaken(errand);
        dispatch(errand.completion, {errand.request.id, *body, xml.value_or(Xml())});
    }
    sendNext();
}

void XMLLoader::fail(const Errand& failed)
{
    hasBadAddress_ |= !isWebAddress(failed.request.address());
    oweIfSentAgain(failed);
    if (const auto dropped = std::exchange(read_, std::nullopt)) {
        reading_.cancel();
        oweIfSentAgain(*dropped);
    }
    busy().removeLoading();
    if (data().popupName != PopupContainer::POPUP_NETWORK)
        popups().addPopup(PopupContainer::POPUP_NETWORK);
    dispatch(ERROR);
}

void XMLLoader::oweIfSentAgain(const Errand& lost)
{
    if (!lost.mark && !isSentAgainAtRetry(lost.request.id))
        return;
    const auto isSame = [&lost](const Errand& each) {
        return lost.mark ? each.mark == lost.mark : each.request.id == lost.request.id;
    };
    if (std::ranges::none_of(owed_, isSame))
        owed_.push_back(lost);
}

// Once the service holds the latest mark of a subject, none waits to go and none is owed, there is
// nothing to keep.
void XMLLoader::forgetMarkTaken(const Errand& taken)
{
    const auto isOfIt = [&taken](const Errand& each) { return each.mark == taken.mark; };
    if (taken.mark && std::ranges::none_of(changes_, isOfIt) && std::ranges::none_of(owed_, isOfIt))
        latestMarks_.erase(*taken.mark);
}

// Sent again, a lost read takes the place of the screen's own, as any later read would.
void XMLLoader::retry()
{
    if (hasBadAddress_)
        return readEndpointsAgain();
    bool isReadSentAgain = false;
    for (const Errand& lost : std::exchange(owed_, {})) {
        isReadSentAgain |= !lost.request.changesService();
        const Request& asked = lost.mark ? latestMarks_.at(*lost.mark) : lost.request;
        start({sentAgain(asked), lost.completion, lost.mark});
    }
    if (!isReadSentAgain)
        onLoad();
}

void XMLLoader::readEndpointsAgain()
{
    load(*this, Data::CONTENT_LOADING, [this](const Xml& table) {
        data().xmlURL = table;
        hasBadAddress_ = false;
        retry();
    });
}

Handle XMLLoader::await(Object& owner, Id id, OnReply onReply)
{
    const bool isAction = id.startsWith(Id("ACT_")) && id != Data::ACT_VOCA_BOX;
    const auto wait = std::make_shared<Handle>();
    const auto hear = [wait, id, onReply = std::move(onReply)](const Reply& reply) {
        if (reply.request != id)
            return;
        wait->cancel();
        onReply(reply.xml);
    };
    *wait = owner.listen(*this, isAction ? SEND_COMPLETE : LOAD_COMPLETE, hear, identityOf(id));
    return *wait;
}

Handle XMLLoader::load(Object& owner, Id id, OnReply onReply)
{
    onLoad(id);
    return await(owner, id, std::move(onReply));
}

std::optional<QString> refusalIn(const Xml& reply)
{
    if (!reply["returnStatus"].exists() || reply["returnStatus"] == "PASS")
        return std::nullopt;
    return reply["errorMsg"].text();
}

} // namespace pelinor
