#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// The format the audio output plays, in which sources render their clips.
constexpr int kOutputSampleRate = 44100;
constexpr int kOutputChannels = 2;

// A sound held in memory as signed 16-bit PCM. With two channels the samples
// are interleaved left, right, left, right, ...; a frame is one sample per
// channel.
struct PcmClip {
    int sampleRate = kOutputSampleRate;  // frames per second
    int channels = kOutputChannels;
    std::vector<int16_t> samples;

    size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// Writes the clip as a RIFF/WAVE file (PCM, 16 bit). Returns an empty string
// on success, else a message naming the path and what went wrong.
std::string WriteWav(const PcmClip& clip, const std::string& path);

}  // namespace audio
