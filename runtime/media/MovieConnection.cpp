/*
 * Serves bytes held in memory through the same interface as a network stream, and forwards RTMP
 * connections to the codec module, which the first such call may have to load.
 */
#include "runtime/media/MovieConnection.h"

#include "runtime/media/Codecs.h"

namespace pelinor {
namespace {

class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int read(std::span<unsigned char> buffer) override
    {
        // Ten bytes read through a buffer of four come as 4, 4, 2 and then 0, which marks the end.
        const qsizetype count = std::min<qsizetype>(std::ssize(buffer), bytes_.size() - position_);
        std::copy_n(bytes_.constData() + position_, count, buffer.begin());
        position_ += count;
        return int(count);
    }

    qint64 size() const override { return bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

} // namespace

std::unique_ptr<ByteStream> streamOf(QByteArray bytes)
{
    return std::make_unique<MemoryStream>(std::move(bytes));
}

MovieConnection connectRtmp(const MovieAddress& address, std::stop_token stop)
{
    return codecs().connectRtmp(address, std::move(stop));
}

} // namespace pelinor
