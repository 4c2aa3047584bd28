/*
 * Pulls samples out of the mixer by hand and compares them with the decoded click. A render call
 * moves playback on, so consecutive calls hear consecutive stretches of sound. A sound started
 * before the output is connected is counted but stays unheard, even after connecting.
 */
#include "runtime/sound/mixer.h"

#include <numeric>

#include "runtime/io/files.h"
#include "support/game_test.h"

namespace qf {
namespace {

using Samples = std::vector<std::int16_t>;

class Mixing : public RuntimeTest {
protected:
    static Samples heard(std::size_t count) {
        // The buffer starts as ones, so silence is seen only if render() really writes zeros.
        Samples samples(count, 1);
        mixer().render(samples);
        return samples;
    }

    const std::string file = readAsset("sound/click1.wav").value();
    const Samples click = decodeWav(file);
    const Samples silence = Samples(click.size());
};

TEST_F(Mixing, ASoundLoopsWithoutAGapAtItsChannelsVolume) {
    // An undecodable click would be empty and equal to the silence, and the comparisons below
    // would prove nothing.
    ASSERT_NE(click, silence);
    mixer().connectOutput();
    // The 3 counts passes: heard, muted, heard, then silence. The muted pass is used up like the
    // others.
    const auto channel = mixer().play("click1", 3);
    EXPECT_EQ(heard(click.size()), click);
    channel->volume = 0;
    EXPECT_EQ(heard(click.size()), silence);
    channel->volume = 1;
    EXPECT_EQ(heard(click.size()), click);
    EXPECT_EQ(heard(click.size()), silence);
}

TEST_F(Mixing, SoundsAddUpAndClipInsteadOfWrapping) {
    constexpr std::size_t kVoices = 12;
    mixer().connectOutput();
    for (std::size_t i = 0; i < kVoices; ++i) {
        mixer().play("click1");
        heard(1);
    }
    Samples expected;
    // Voice i has played 12 - i samples by now, so the first sum takes click[1] to click[12], and
    // the sums stop when voice 0 runs out.
    for (auto next = click.begin() + kVoices; next != click.end(); ++next) {
        const int sum = std::accumulate(next - kVoices + 1, next + 1, 0);
        expected.push_back(static_cast<std::int16_t>(std::clamp(sum, -32768, 32767)));
    }
    ASSERT_THAT(expected, testing::Contains(32767));
    EXPECT_EQ(heard(expected.size()), expected);
}

TEST_F(Mixing, WithoutAnOutputOrAFileThereIsSilence) {
    mixer().play("click1");
    mixer().connectOutput();
    mixer().play("no-such-sound")->volume = 0.5;
    EXPECT_EQ(heard(click.size()), silence);
    EXPECT_EQ(mixer().timesStarted("click1"), 1);
    EXPECT_TRUE(logged("no-such-sound"));
}

TEST_F(Mixing, EverySoundOfTheGameDecodesAndOtherFormatsDoNot) {
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir() / "sound")) {
        EXPECT_FALSE(decodeWav(File(entry).read().value()).empty()) << entry;
    }
    // Byte 22 of a plain WAV header is the low byte of the channel count.
    const std::string stereo = std::string(file).replace(22, 1, "\2");
    for (const std::string& bytes : {std::string(), file.substr(0, 30), stereo}) {
        EXPECT_TRUE(decodeWav(bytes).empty());
    }
}

}  // namespace
}  // namespace qf
