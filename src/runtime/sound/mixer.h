#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qf {

inline constexpr int kSampleRate = 44100;

/// One playing of a sound.
struct SoundChannel {
    /// From 0 to 1.
    double volume = 1;
};

/// Plays the sounds of assets/sound, which are 16-bit mono WAV files at `kSampleRate`.
class Mixer {
public:
    /// Plays NAME.wav that many times in a row. A missing or broken file is logged and silent.
    std::shared_ptr<SoundChannel> play(std::string_view name, int times = 1);
    int timesStarted(std::string_view name) const;

    /// Called by an audio output before it asks for samples. Until then sounds are only counted.
    void connectOutput() { hasOutput_ = true; }
    void render(std::span<std::int16_t> out);

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t position;
        int timesLeft;
        std::shared_ptr<SoundChannel> channel;
    };

    const std::vector<std::int16_t>& samplesOf(const std::string& name);

    bool hasOutput_ = false;
    std::map<std::string, int, std::less<>> started_;
    std::map<std::string, std::vector<std::int16_t>> loaded_;
    std::vector<Voice> voices_;
};

Mixer& mixer();

/// The samples of a WAV file in the mixer's format; none for any other file.
std::vector<std::int16_t> decodeWav(std::string_view bytes);

}  // namespace qf
