#pragma once
// A RIFF/WAVE file of 16-bit mono silence at 22050 Hz, for benchmarks that
// play sounds on the dummy audio device.

#include <cstdint>
#include <string>

namespace benchguard {

inline std::string SilentWave(uint32_t frames) {
    const uint32_t bytes = frames * 2;
    std::string out = "RIFF";
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&out](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);      // PCM
    put16(1);      // mono
    put32(22050);  // sample rate
    put32(44100);  // byte rate
    put16(2);      // block align
    put16(16);     // bits per sample
    out += "data";
    put32(bytes);
    out += std::string(bytes, '\0');
    return out;
}

}  // namespace benchguard
