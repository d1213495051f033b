/*
 * Feeds the default audio device from a timer on a separate thread: each tick asks the sink for
 * its free room, renders that much from the mixer and writes it. wake() posts open() to that
 * thread, which makes the sink, or just restarts the silence clock if there is one. A rest after
 * silence leaves `working_` true, while a failure clears it; after either, the next wake() tries
 * the device anew.
 */
#include "runtime/media/Speaker.h"

#include "runtime/media/Mixer.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace pelinor {
namespace {

constexpr std::chrono::microseconds kBufferLength = 80ms;
// A quarter of the device's buffer, so a late tick does not empty it.
constexpr std::chrono::milliseconds kFeedPeriod = 20ms;
// Long enough for the device to play out what it holds.
constexpr std::chrono::milliseconds kSilenceBeforeRest = 2s;
constexpr std::chrono::milliseconds kLongestStall = 3s;

} // namespace

class Speaker::Output : public QObject {
public:
    Output(Mixer& mixer, std::atomic<bool>& working) : mixer_(mixer), working_(working)
    {
        feeder_.setTimerType(Qt::PreciseTimer);
        feeder_.callOnTimeout(this, [this] { feed(); });
    }

    void open()
    {
        sinceSound_.start();
        if (sink_)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) {
            QAudioFormat format;
            format.setSampleRate(kSampleRate);
            format.setChannelCount(kChannels);
            format.setSampleFormat(QAudioFormat::Float);
            sink_ = std::make_unique<QAudioSink>(device, format);
            sink_->setBufferSize(format.bytesForDuration(kBufferLength.count()));
            pipe_ = sink_->start();
        }
        // `start` gives no pipe when it fails. The sink is then dropped, so that a later open()
        // does not take it for a running one.
        working_ = sink_ && pipe_;
        if (!working_)
            return close();
        // A device that is waking up swallows its first moments, so they are silence.
        pipe_->write(QByteArray(sink_->format().bytesForDuration(kBufferLength.count()), 0));
        sinceRoom_.start();
        feeder_.start(kFeedPeriod);
    }

private:
    void close()
    {
        feeder_.stop();
        sink_.reset();
    }

    void feed()
    {
        // A device may stop taking sound without saying so; three seconds without room count as a
        // failure too.
        if (sink_->state() == QAudio::StoppedState ||
            sinceRoom_.hasExpired(kLongestStall.count())) {
            working_ = false;
            return close();
        }
        if (!mixer_.voices().empty())
            sinceSound_.start();
        else if (sinceSound_.hasExpired(kSilenceBeforeRest.count()))
            return close();

        const auto room = size_t(std::max<qsizetype>(sink_->bytesFree(), 0));
        // Rounded down to whole frames of 8 bytes: 1001 free bytes give 125 frames, or 250 floats.
        mix_.resize(room / (sizeof(float) * kChannels) * kChannels);
        if (mix_.empty())
            return;
        sinceRoom_.start();
        mixer_.render(mix_);
        // Voices are summed, so two at 0.8 would reach 1.6.
        for (float& sample : mix_)
            sample = std::clamp(sample, -1.f, 1.f);
        pipe_->write(reinterpret_cast<const char*>(mix_.data()),
                     qint64(mix_.size() * sizeof(float)));
    }

    Mixer& mixer_;
    std::atomic<bool>& working_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* pipe_ = nullptr;
    // A child of this object, so that moveToThread() takes it along.
    QTimer feeder_{this};
    QElapsedTimer sinceSound_;
    QElapsedTimer sinceRoom_;
    std::vector<float> mix_;
};

Speaker::Speaker(Mixer& mixer) : output_(new Output(mixer, working_))
{
    output_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_.start(QThread::HighPriority);
    wake(); // Finds out ahead of the first sound whether there is a device.
}

Speaker::~Speaker()
{
    // The output refers to `working_`, so its thread must be done before the members go.
    thread_.quit();
    thread_.wait();
}

void Speaker::wake()
{
    // Runs on the output's thread, in turn with feed(), so the two need no lock.
    QMetaObject::invokeMethod(output_, [output = output_] { output->open(); });
}

} // namespace pelinor
