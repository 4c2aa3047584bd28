/*
 * Loads sounds once by name and mixes those that play into 16-bit samples. Playing adds a voice
 * that points into the loaded samples; rendering moves each voice on and drops it after its last
 * repeat. The loaded samples must stay unchanged while voices point to them.
 */
#include "runtime/sound/mixer.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/dispatch.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

// Reads from the last byte back: 0x34 0x12 gives 0x1234.
std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

// Starts after the 12-byte RIFF header. Chunks are padded to even length, so one of 5 bytes moves
// on by 8 + 5 + 1 = 14. A size beyond the end of the file is cut to what is there.
std::string_view findChunk(std::string_view file, std::string_view id) {
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = littleEndian(file.substr(at + 4, 4));
        if (file.substr(at, 4) == id) return file.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

std::vector<std::int16_t> decodeWav(std::string_view bytes) {
    const std::string_view format = findChunk(bytes, "fmt ");
    const std::string_view data = findChunk(bytes, "data");
    const auto field = [&](int at, int size) { return littleEndian(format.substr(at, size)); };
    // The length test must precede the field reads, since substr throws for a start past the end.
    const bool playable = bytes.starts_with("RIFF") && format.size() >= 16 && field(0, 2) == 1 &&
                          field(2, 2) == 1 && field(4, 4) == kSampleRate && field(14, 2) == 16;
    if (!playable || data.size() < 2) return {};
    // An odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), samples.size() * 2);
    return samples;
}

std::shared_ptr<SoundChannel> Mixer::play(std::string_view name, int times) {
    // Counts before anything can return early, so silent and missing sounds count too.
    ++started_[std::string(name)];
    auto channel = std::make_shared<SoundChannel>();
    if (!hasOutput_) return channel;
    const std::span samples(samplesOf(std::string(name)));
    // A sound started twice in one moment would only be twice as loud.
    const bool justStarted = std::ranges::any_of(voices_, [&](const Voice& voice) {
        // The address identifies the sound, because each name is loaded only once.
        return voice.samples.data() == samples.data() && voice.position == 0;
    });
    if (!samples.empty() && !justStarted) voices_.push_back({samples, 0, times, channel});
    return channel;
}

int Mixer::timesStarted(std::string_view name) const {
    const auto found = started_.find(name);
    return found == started_.end() ? 0 : found->second;
}

void Mixer::render(std::span<std::int16_t> out) {
    for (std::int16_t& sample : out) {
        double sum = 0;
        for (Voice& voice : voices_) {
            // A voice may end in the middle of the buffer. It stays in the list, silent, until the
            // loop over the samples is done.
            if (voice.timesLeft <= 0) continue;
            sum += voice.samples[voice.position] * voice.channel->volume;
            if (++voice.position < voice.samples.size()) continue;
            voice.position = 0;
            --voice.timesLeft;
        }
        // Two voices at 30000 add up to 60000, which is held at 32767 instead of wrapping round.
        sample = static_cast<std::int16_t>(std::clamp(sum, -32768.0, 32767.0));
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.timesLeft <= 0; });
}

const std::vector<std::int16_t>& Mixer::samplesOf(const std::string& name) {
    // The entry is made before loading, so a failure is remembered as an empty sound and logged
    // once. Map entries do not move when others are added, which keeps the voices' spans valid.
    const auto [entry, isNew] = loaded_.try_emplace(name);
    if (isNew) {
        entry->second = decodeWav(readAsset("sound/" + name + ".wav").value_or(""));
        if (entry->second.empty()) {
            debugLog("[Runtime] the sound " + name + " is missing or broken");
        }
    }
    return entry->second;
}

}  // namespace qf
