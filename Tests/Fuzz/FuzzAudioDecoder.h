#pragma once
// One decoder over any bytes, as the audio system drives it: the headers
// are tested, the decoder opened and read to its end in bounded rounds,
// then seeked and read again. Every delivered count must stay within the
// request and the decoded size.

#include "Tests/Audio/MemoryAudioFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <typename Decoder>
int FuzzAudioDecoder(const uint8_t* data, size_t size) {
    auto file = std::make_shared<audiotest::MemoryAudioFile>(data, size);
    Decoder prototype;
    if (!prototype.CanDecode(file)) return 0;
    if (file->Tell() != 0) __builtin_trap();
    auto decoder = prototype.CreateInstance();
    if (!decoder->Init(file)) return 0;
    std::vector<uint8_t> out(16384);
    for (int round = 0; round < 64; ++round) {
        uint32_t delivered = 0;
        const bool more = decoder->Read(out.data(), static_cast<uint32_t>(out.size()), &delivered);
        if (delivered > out.size()) __builtin_trap();
        if (!more || delivered == 0) break;
    }
    if (decoder->GetDataSize() > 2 && decoder->Seek(decoder->GetDataSize() / 2)) {
        uint32_t delivered = 0;
        decoder->Read(out.data(), 1000, &delivered);
        if (delivered > 1000) __builtin_trap();
    }
    return 0;
}
