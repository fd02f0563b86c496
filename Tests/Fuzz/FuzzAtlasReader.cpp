// Atlas descriptors of any bytes, in the binary and the XML form: sizes and
// counts must be checked against the data, never followed out of it, and
// every record read must answer its queries.

#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20) return 0;
    zk::CMorlAtlasManager atlases;
    atlases.LoadDescriptors(data, static_cast<uint32_t>(size));
    auto stream = ZK_NS::MemoryStream::Create(data, static_cast<uint32_t>(size), false, true);
    atlases.LoadDescriptorsFromXml(ZK_NS::StreamReader::Create(stream, true));
    for (const char* name : {"a", "t", "bar"}) {
        const zk::atlas_rect mapped = atlases.MapUV(name, {0.0f, 0.0f, 0.5f, 1.0f});
        (void)mapped;
        std::string names[3];
        zk::atlas_rect rects[3];
        uint32_t width = 0, height = 0;
        atlases.GetWideTextureInfo(name, atlases.GetWideTextureCount(name) == 3 ? 3 : 1, names, rects, width, height);
    }
    return 0;
}
