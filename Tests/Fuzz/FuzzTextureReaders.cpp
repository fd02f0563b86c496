// The renderer's texture readers on any bytes: the header readers and
// probes, the ETC and PVR readers with decoding, the hit-mask expansion, the
// container writers and the container's level unpacking and conversion. None
// may read or write outside what it was given.

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Image32BitLoader.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/ZarnelEtc.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>

namespace {

std::shared_ptr<zk::CGfxStream> StreamOf(const uint8_t* data, size_t size) {
    auto stream = zk::MemoryStream::Create(data, uint32_t(size), false, true);
    auto reader = std::make_shared<zk::BaseStreamReader>();
    reader->Initialize(reader, stream, true);
    return std::make_shared<zk::CGfxStream>(reader, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    zk::STextureFile file;
    file.bytes.assign(data, data + size);
    if (zk::ReadTextureFile(file, "fuzz") && file.kind == zk::ETextureFileKind::Container) {
        for (size_t level = 0; level < file.levels.size(); ++level) {
            std::vector<uint8_t> raw, texels;
            const int width = std::max(1, int(file.width) >> level), height = std::max(1, int(file.height) >> level);
            if (!zk::UnpackContainerLevel(file, level, width, height, raw, "fuzz")) continue;
            if (int64_t(width) * height <= 4096 * 4096)
                zk::ConvertContainerLevelToArgb(file, width, height, raw, texels, "fuzz");
        }
    }
    int width = 0, height = 0, format = 0;
    std::vector<uint8_t> bytes;
    zk::LoadETC(StreamOf(data, size), width, height, format, nullptr, bytes, true, true);
    zk::LoadPVR(StreamOf(data, size), width, height, format, nullptr, bytes, true, true);
    std::vector<uint8_t> container;
    zk::ConvertToZtex(StreamOf(data, size), size % 2 == 0, container);
    std::vector<uint32_t> texels;
    zk::ExpandHitMask(data, size, width, height, texels);
    auto stream = StreamOf(data, size);
    uint32_t w = 0, h = 0;
    zk::ProbeZtexSize(*stream, w, h);
    zk::ProbePvrSize(*stream, w, h);
    zk::ProbePkmSize(*stream, w, h);
    zk::ProbeBmpSize(*stream, w, h);
    zk::ProbeDdsSize(*stream, w, h);
    if (stream->Tell() != 0) __builtin_trap();  // every probe puts the stream back
    return 0;
}
