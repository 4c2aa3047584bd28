#pragma once

#include <memory>

#include <QIODevice>

class QAudioSink;

namespace qf {

/// Feeds the mixer's samples to the system's default audio device, if it has one that takes them.
class AudioOutput : public QIODevice {
public:
    AudioOutput();
    ~AudioOutput() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace qf
