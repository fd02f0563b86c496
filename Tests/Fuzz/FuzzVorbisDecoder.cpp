// Vorbis decoder over any bytes (see FuzzAudioDecoder.h).

#include "Audio/Source/Audio2/VorbisDecoder.h"
#include "Tests/Fuzz/FuzzAudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzAudioDecoder<zk::cVorbisDecoder>(data, size);
}
