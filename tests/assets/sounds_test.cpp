/*
 * Measures the shipped sound files by their samples, without playing them. Effects must be loud
 * enough, stay below full scale and begin and end near silence, while the music must also join its
 * end to its start.
 */
#include "game/sounds.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "runtime/io/files.h"

namespace qf {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kFullScale = 32767;

Samples samplesOf(std::string_view name) {
    // A missing file becomes empty data, which the callers' size checks have to catch before
    // anything is measured.
    return decodeWav(readAsset("sound/" + std::string(name) + ".wav").value_or(""));
}

void expectAudibleWithoutClipping(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negated as an int, so even -32768 has a positive counterpart. The peak must lie above 1638
    // and below about 31129.
    const int peak = std::max<int>(-lowest, highest);
    EXPECT_GT(peak, kFullScale / 20);
    EXPECT_LT(peak, kFullScale * 0.95);
}

double loudness(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    // The root of the mean square. An empty span would divide by zero.
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

TEST(SoundFiles, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    const std::string_view effects[] = {click1_snd, Tan1_snd,   surprice_snd, camerasound,
                                        rotate_snd, "btnSound", "Sfx_alarm"};
    for (const std::string_view name : effects) {
        SCOPED_TRACE(name);
        const Samples samples = samplesOf(name);
        ASSERT_FALSE(samples.empty());
        expectAudibleWithoutClipping(samples);
        // At most 162 away from zero, because a jump from silence would be heard as a click.
        EXPECT_LT(std::abs(samples.front()), kFullScale / 200);
        EXPECT_LT(std::abs(samples.back()), kFullScale / 200);
    }
}

TEST(SoundFiles, TheMusicIsLongAndLoopsWithoutAClickOrAGap) {
    const Samples music = samplesOf("bg_sound");
    ASSERT_GE(music.size(), 30u * kSampleRate);
    expectAudibleWithoutClipping(music);

    const std::span end = std::span(music).last(kSampleRate / 20);
    const std::span start = std::span(music).first(kSampleRate / 20);
    int largestStep = 0;
    for (std::size_t at = 1; at < end.size(); ++at) {
        largestStep = std::max(largestStep, std::abs(end[at] - end[at - 1]));
    }
    // The step from the last sample to the first may be no larger than those the music takes
    // anyway in its last twentieth of a second.
    EXPECT_LE(std::abs(start.front() - end.back()), largestStep);
    // The quieter of the two ends decides, so silence on either side of the seam fails.
    EXPECT_GT(std::min(loudness(end), loudness(start)), loudness(music) / 10);
}

}  // namespace
}  // namespace qf
