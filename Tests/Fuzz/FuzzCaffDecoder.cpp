// Caff decoder over any bytes (see FuzzAudioDecoder.h).

#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Tests/Fuzz/FuzzAudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzAudioDecoder<zk::cCaffDecoder>(data, size);
}
