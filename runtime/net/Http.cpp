#include "runtime/net/Http.h"

#include "runtime/Runtime.h"
#include "runtime/core/Arrivals.h"
#include "runtime/core/Workers.h"
#include "runtime/net/Pictures.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace pelinor {
namespace {

// What Qt may hold of a reply that the app has not read yet. Qt stops reading from the connection
// when it is full, so a reply given up on costs no more than this.
constexpr qint64 kReadBuffer = 256 << 10;

// One handle for a job of several steps: they all belong to `steps`, which ends with the job.
class Sequence : public Job {
public:
    Object steps;

private:
    void onCancel() override { steps.cancelJobs(); }
};

} // namespace

bool isWebAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "http" || url.scheme() == "https");
}

class Http::Transfer : public Job, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(std::function<void(Body)> done, HttpOptions options)
        : done_(std::move(done)), options_(std::move(options)), ticket_(arrivals().ticket())
    {
    }

    void start(QNetworkReply* reply)
    {
        reply_ = reply;
        reply->setReadBufferSize(kReadBuffer);
        // The reply keeps the transfer alive through these connections.
        const auto self = shared_from_this();
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [self] { self->judge(); });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [self](qint64 loaded, qint64 total) { self->progress(loaded, total); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [self] { self->take(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [self] { self->complete(); });
        deadline_ = rootOwner().after(options_.deadline, [self] { self->finish(false); });
        failAfter(limits::kLongestSilence);
    }

    QUrl url() const { return reply_ ? reply_->request().url() : url_; }
    Arrivals::Ticket ticket() const { return ticket_; }
    qint64 received() const { return body_.size(); }
    // Its outcome is known, and waits to be handed on.
    bool hasEnded() const { return hasEnded_; }

    void failAfter(Duration delay)
    {
        timeout_.cancel();
        timeout_ = rootOwner().after(delay, [self = shared_from_this()] { self->finish(false); });
    }

private:
    // A reply that announces more than it may send is refused before its body is read.
    void judge()
    {
        if (!isActive())
            return;
        const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > options_.sizeLimit)
            finish(false);
    }

    void progress(qint64 loaded, qint64 total)
    {
        if (total > options_.sizeLimit || loaded > options_.sizeLimit)
            finish(false);
        if (isActive() && options_.onProgress)
            options_.onProgress(loaded, total);
    }

    void take()
    {
        if (!isActive() || hasEnded_)
            return;
        body_ += reply_->readAll();
        if (body_.size() > options_.sizeLimit)
            return finish(false);
        failAfter(limits::kLongestSilence);
        if (options_.onReceived && !isRefused() && !std::exchange(isReceiving_, true)) {
            arrivals().deliver(ticket_, [self = shared_from_this()] {
                self->isReceiving_ = false;
                if (self->isActive())
                    self->options_.onReceived(self->body_);
            });
        }
    }

    void complete()
    {
        if (isActive() && !hasEnded_)
            finish(reply_->error() == QNetworkReply::NoError && !isRefused() && isWhole());
    }

    // Qt can take a connection that closes before the announced length has come for the end of
    // the reply. A body that Qt unpacks has no length of its own to compare.
    bool isWhole() const
    {
        const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
        const QByteArray encoding = reply_->rawHeader("Content-Encoding");
        return !announced.isValid() || !(encoding.isEmpty() || encoding == "identity") ||
               body_.size() == announced.toLongLong();
    }

    bool isRefused() const
    {
        return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    }

    // The body is read as the outcome is handed on, after all that was received before it.
    void finish(bool succeeded)
    {
        if (!isActive() || std::exchange(hasEnded_, true))
            return;
        stop();
        arrivals().deliver(ticket_, [self = shared_from_this(), succeeded] {
            if (!self->isActive())
                return;
            Body body = succeeded ? Body(std::move(self->body_)) : std::nullopt;
            self->cancel();
            self->done_(std::move(body));
        });
    }

    void stop()
    {
        timeout_.cancel();
        deadline_.cancel();
        if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
            url_ = reply->request().url();
            // Aborted later: this may be running inside one of the reply's own signals.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
            reply->deleteLater();
        }
    }

    void onCancel() override
    {
        stop();
        // The owner may keep an ended transfer for a while, but not what it had received.
        body_ = {};
    }

    std::function<void(Body)> done_;
    HttpOptions options_;
    Arrivals::Ticket ticket_;
    QNetworkReply* reply_ = nullptr;
    QUrl url_; // Once the reply has gone.
    QByteArray body_;
    bool hasEnded_ = false;
    bool isReceiving_ = false; // The body so far is on its way to `onReceived`.
    Handle timeout_;
    Handle deadline_;
};

Http::Http() = default;
Http::~Http() = default;

Handle Http::get(Object& owner, const QString& address, std::function<void(Body)> done,
                 HttpOptions options)
{
    if (owner.isDestroyed())
        return {};
    const auto transfer = std::make_shared<Transfer>(std::move(done), std::move(options));
    if (isWebAddress(address)) {
        if (!network_)
            network_ = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request{QUrl(address)};
        if (Runtime::current().platform().holdsArrivals)
            request.setRawHeader(kTicketHeader, QByteArray::number(transfer->ticket()));
        transfer->start(network_->get(request));
        std::erase_if(transfers_, [](const auto& each) { return each.expired(); });
        transfers_.push_back(transfer);
    } else {
        transfer->failAfter(0s);
    }
    return owner.own(transfer);
}

std::vector<Http::InFlight> Http::inFlight() const
{
    std::vector<InFlight> found;
    for (const auto& each : transfers_) {
        if (const auto transfer = each.lock();
            transfer && transfer->isActive() && !transfer->hasEnded())
            found.push_back({transfer->url(), transfer->received(), transfer->ticket()});
    }
    return found;
}

// One picture's download and decoding, and all who wait for it. Like every job, it lives through
// the steps that it owns, and it ends when the picture comes or when nobody waits any more.
class Http::SharedPicture : public Sequence {
public:
    class Wait : public Job {
    public:
        Wait(SharedPicture& picture, std::function<void(QImage)> done)
            : picture_(&picture), done_(std::move(done))
        {
        }

        void deliver(const QImage& image)
        {
            const auto done = std::move(done_);
            picture_ = nullptr;
            cancel();
            done(image);
        }

    private:
        void onCancel() override
        {
            if (SharedPicture* picture = std::exchange(picture_, nullptr))
                picture->endIfAbandoned();
        }

        SharedPicture* picture_;
        std::function<void(QImage)> done_;
    };

    std::shared_ptr<Wait> await(std::function<void(QImage)> done)
    {
        return waits_.emplace_back(std::make_shared<Wait>(*this, std::move(done)));
    }

    void deliver(const QImage& image)
    {
        const auto waits = std::exchange(waits_, {});
        cancel();
        for (const auto& wait : waits) {
            if (wait->isActive())
                wait->deliver(image);
        }
    }

private:
    void endIfAbandoned()
    {
        if (std::ranges::none_of(waits_, &Wait::isActive))
            cancel();
    }

    std::vector<std::shared_ptr<Wait>> waits_;
};

Handle Http::getPicture(Object& owner, const QString& address, QSize largest,
                        std::function<void(QImage)> done)
{
    if (owner.isDestroyed())
        return {};
    const QString key = QString("%1x%2 %3").arg(largest.width()).arg(largest.height()).arg(address);
    auto picture = pictures_.value(key).lock();
    if (!picture || !picture->isActive()) {
        pictures_.removeIf([](const auto& each) { return each.value().expired(); });
        picture = std::make_shared<SharedPicture>();
        pictures_.insert(key, picture);
        get(picture->steps, address, [picture, largest](Body body) {
            const auto decode = [bytes = body.value_or(QByteArray()), largest] {
                return pictures::decode(bytes, largest);
            };
            workers().run(picture->steps, Workers::Parallel, decode,
                          [picture](const QImage& image) { picture->deliver(image); });
        });
    }
    return owner.own(picture->await(std::move(done)));
}

} // namespace pelinor
