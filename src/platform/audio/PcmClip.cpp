/*
 * Builds the whole WAVE file in memory, a 44-byte header and then the samples, and writes it in
 * one go. A clip that cannot be stored is refused before the file is opened, which leaves an
 * existing file at that path untouched.
 */
#include "platform/audio/PcmClip.h"

#include <fstream>

namespace audio {

namespace {

// WAVE headers are little-endian whatever the machine.
void PutU16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void PutU32(std::string& out, uint32_t v) {
    // The low half goes first: 44100 (0xAC44) becomes the bytes 44 AC 00 00.
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

}  // namespace

std::string WriteWav(const PcmClip& clip, const std::string& path) {
    if (clip.channels <= 0 || clip.sampleRate <= 0)
        return "cannot write \"" + path + "\": the clip has no channels or no sample rate";
    const uint64_t dataBytes = static_cast<uint64_t>(clip.samples.size()) * 2;
    // The RIFF size, 36 + dataBytes, has to fit in 32 bits.
    if (dataBytes > 0xffffffffULL - 36) return "cannot write \"" + path + "\": the clip is too long for WAVE";

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    const auto channels = static_cast<uint32_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    bytes += "RIFF";
    // Counts what follows this field: the 44 header bytes less the 8 written up to here, plus the
    // samples.
    PutU32(bytes, static_cast<uint32_t>(36 + dataBytes));
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);  // size of the format block
    PutU16(bytes, 1);   // integer PCM
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * 2);  // bytes per second
    PutU16(bytes, channels * 2);         // bytes per frame
    PutU16(bytes, 16);                   // bits per sample
    bytes += "data";
    PutU32(bytes, static_cast<uint32_t>(dataBytes));
    // The cast keeps the two's complement bits: -2 is written as FE FF.
    for (int16_t s : clip.samples) PutU16(bytes, static_cast<uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "could not open \"" + path + "\" for writing";
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only then is still caught by the
    // check below.
    file.close();
    if (!file) return "could not write \"" + path + "\"";
    return {};
}

}  // namespace audio
