/*
 * Serialises interleaved 16-bit stereo samples into a WAV held in memory: a 44-byte header, then
 * the data, each number written low byte first whatever the host's own order.
 */
#include "engine/audio/recording.h"

namespace nm {

std::string Recording::ToWav() const {
    constexpr uint32_t Channels = 2, SampleBytes = 2, Pcm = 1, FormatBytes = 16, HeaderBytes = 36;
    const auto dataBytes = static_cast<uint32_t>(samples.size()) * SampleBytes;

    std::string wav = "RIFF";
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> 8 * i));
    };
    // The RIFF size leaves out its own first eight bytes: 100 samples make 200 data bytes, 236
    // here and a string of 244.
    put(HeaderBytes + dataBytes, 4);
    wav += "WAVEfmt ";
    put(FormatBytes, 4);
    put(Pcm, 2);
    put(Channels, 2);
    put(sampleRate, 4);
    put(sampleRate * Channels * SampleBytes, 4);
    put(Channels * SampleBytes, 2);
    put(SampleBytes * 8, 2);
    wav += "data";
    put(dataBytes, 4);
    for (int16_t sample : samples) put(static_cast<uint16_t>(sample), SampleBytes);
    return wav;
}

}  // namespace nm
