/*
 * Checks the frame arithmetic of PCM clips and the WAV files written from them. The written file
 * is read back as raw bytes and its header fields are compared at their fixed offsets, without
 * relying on a WAV reader. WriteWav returns an empty string on success and a message otherwise.
 */
#include "platform/audio/PcmClip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using audio::PcmClip;

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("dominoes-" + std::to_string(getpid()) + "-" + name);
}

// WAV numbers are little-endian, so the highest byte is taken first and shifted up. The cast to
// uint8_t matters because char may be signed, and a byte such as 0xFF would then spread ones over
// the upper bits.
uint32_t U32(const std::vector<char>& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint16_t U16(const std::vector<char>& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

TEST(PcmClip, CountsFramesAcrossChannels) {
    PcmClip clip{48000, 2, std::vector<int16_t>(96000)};
    EXPECT_EQ(clip.FrameCount(), 48000u);
    EXPECT_DOUBLE_EQ(clip.Seconds(), 1.0);
    // Without channels the count is 0 rather than a division by zero.
    clip.channels = 0;
    EXPECT_EQ(clip.FrameCount(), 0u);
}

TEST(PcmClip, WriteWavWritesAPlayablePcmFile) {
    // Three stereo frames, including both ends of the 16-bit range.
    const PcmClip clip{22050, 2, {0, -1, 32767, -32768, 1234, -4321}};
    const auto path = TempPath("clip.wav");
    ASSERT_EQ(audio::WriteWav(clip, path.string()), "");
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);

    // A 44-byte header and six samples of two bytes each.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::string(b.data(), 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(b, 20), 1);  // integer PCM
    EXPECT_EQ(U16(b, 22), 2);
    EXPECT_EQ(U32(b, 24), 22050u);
    // Bytes per second: 22050 frames of two channels with two bytes each.
    EXPECT_EQ(U32(b, 28), 22050u * 4);
    EXPECT_EQ(U16(b, 32), 4);
    EXPECT_EQ(U16(b, 34), 16);
    EXPECT_EQ(std::string(b.data() + 36, 4), "data");
    EXPECT_EQ(U32(b, 40), 12u);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(U16(b, 44 + 2 * i)), clip.samples[i]) << "sample " << i;
}

TEST(PcmClip, WriteWavReportsWhatItCannotWrite) {
    const auto missing = TempPath("no-such-dir") / "a.wav";
    const std::string error = audio::WriteWav(PcmClip{44100, 1, {1, 2}}, missing.string());
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    // Zero channels must be refused before the file is opened, so no stray file is left.
    EXPECT_NE(audio::WriteWav(PcmClip{44100, 0, {1}}, TempPath("bad.wav").string()), "");
    EXPECT_FALSE(std::filesystem::exists(TempPath("bad.wav")));
}

}  // namespace
