#include "QtSoundPlayer.h"

#include "WavDecoder.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <memory>

// Lives on the player's thread; plays one sound at a time.
class AudioWorker : public QObject {
public:
    ~AudioWorker() override { stop(); }

    void play(const QString& path)
    {
        stop();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const std::optional<Pcm16> pcm = decodeWav(file.readAll());
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!pcm || pcm->samples.isEmpty() || device.isNull())
            return;

        QAudioFormat format;
        format.setSampleRate(pcm->sampleRate);
        format.setChannelCount(pcm->channels);
        format.setSampleFormat(QAudioFormat::Int16);
        // Made here so that the buffer belongs to this thread, like the sink.
        samples_ = std::make_unique<QBuffer>();
        samples_->setData(pcm->samples);
        samples_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(samples_.get());
    }

    void stop()
    {
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        samples_.reset();
    }

private:
    std::unique_ptr<QBuffer> samples_;  // declared first: the sink reads it until it goes
    std::unique_ptr<QAudioSink> sink_;
};

QtSoundPlayer::QtSoundPlayer() : worker_(new AudioWorker)
{
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

QtSoundPlayer::~QtSoundPlayer()
{
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void QtSoundPlayer::play(const QString& path)
{
    QMetaObject::invokeMethod(worker_, [w = worker_, path] { w->play(path); }, Qt::QueuedConnection);
}
