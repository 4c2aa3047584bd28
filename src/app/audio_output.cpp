/*
 * Lets the audio sink pull mono 16-bit samples from the mixer through the QIODevice interface. The
 * constructor opens this device and starts the sink, which then calls readData() whenever it wants
 * more. Without a device the object stays closed and the mixer unconnected.
 */
#include "app/audio_output.h"

#include <cstring>

#include <QAudioSink>
#include <QMediaDevices>

#include "runtime/core/dispatch.h"
#include "runtime/sound/mixer.h"

namespace qf {
namespace {

/// A tenth of a second: a click still sounds at once, and the slowest frame causes no gap.
constexpr qint64 kBufferBytes = kSampleRate / 10 * sizeof(std::int16_t);

}  // namespace

AudioOutput::AudioOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        debugLog("[Runtime] there is no audio device");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The sink needs an open device to read from. Unbuffered keeps QIODevice from rendering
    // samples ahead into a buffer of its own.
    open(ReadOnly | Unbuffered);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(kBufferBytes);
    sink_->start(this);
    if (sink_->error() != QAudio::OpenError) mixer().connectOutput();
}

// Defined here because the unique_ptr needs the complete QAudioSink type to delete it.
AudioOutput::~AudioOutput() = default;

qint64 AudioOutput::bytesAvailable() const {
    // The mixer renders on demand, so there is no stored amount to report.
    return kBufferBytes;
}

qint64 AudioOutput::readData(char* data, qint64 size) {
    // Only whole samples are rendered: a request for 5 bytes gives 2 samples and returns 4.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(size) / sizeof(std::int16_t));
    if (samples.empty()) return 0;
    mixer().render(samples);
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    std::memcpy(data, samples.data(), bytes);
    return static_cast<qint64>(bytes);
}

}  // namespace qf
