// Carousel descriptors of any bytes, read as the carousel reads a remote
// element descriptor, a shipped one and an images descriptor: each ends in
// records or a logged refusal, never in a crash, a throw or a visible count
// above the records kept.

#include "Core/Source/Widgets/Rotor2Descriptor.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    zk::SRotor2ParseContext context;
    context.path = "/Fuzz/Carousel";
    context.language = "de";
    context.salt = "{00000000-0000-0000-0000-000000000000}";
    context.titleFontCovers = [](const std::string& shown) { return shown.size() < 8; };
    for (bool remote : {true, false}) {
        zk::SRotor2ParseResult result;
        if (zk::ParseRotor2Descriptor(text, remote, context, result) && result.visibleCount > result.records.size())
            __builtin_trap();
    }
    zk::ValidateRotor2Descriptor(text, context.salt, context.path);
    std::map<std::string, std::string> pictures;
    zk::ParseRotor2ImagesDescriptor(text, context.path, pictures);
    return 0;
}
