// Movies of any bytes through the renderer's movie decoders as the movie
// panel plays them: Ogg/Theora when the bytes start with an Ogg page, WebM
// otherwise. A movie that loads is stepped along its clock, each picture
// drawn into a texture of the movie's size in both texel formats, rewound
// and stepped again. The movie limits are small here, so that no input can
// make the decoders allocate much, and every texture size must keep to them.

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"
#include "NewRenderer/Source/LowLevel/ResourceCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kFuzzMovieSide = 256;

// The input as the one movie file of the game; no alpha companion.
class CFuzzMovieFile : public zk::IGfxFileSource {
public:
    void Set(const uint8_t* data, size_t size, std::string name) {
        m_Data = data;
        m_Size = size;
        m_Name = std::move(name);
    }
    std::shared_ptr<zk::IStreamReader> OpenFile(const std::string& name) override {
        if (name != m_Name) return nullptr;
        auto stream = zk::MemoryStream::Create(m_Data, uint32_t(m_Size), false, true);
        auto reader = std::make_shared<zk::BaseStreamReader>();
        reader->Initialize(reader, stream, true);
        return reader;
    }
    bool HasFile(const std::string& name) override { return name == m_Name; }

private:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    std::string m_Name;
};

// Texels in memory with a row pitch wider than the picture.
class CFuzzMovieTexture : public zk::cTexture {
public:
    CFuzzMovieTexture(int format, uint32_t width, uint32_t height) {
        m_Format = format;
        m_Width = uint16_t(width);
        m_Height = uint16_t(height);
        m_Pitch = uint16_t(width * 4 + 4);
        m_Texels.assign(size_t(m_Pitch) * height + 1, 0);
    }
    void ReleaseDeviceData() override {}
    void* Lock(uint16_t& pitch) override {
        pitch = m_Pitch;
        return m_Texels.data();
    }
    bool Unlock() override { return true; }

private:
    uint16_t m_Pitch = 0;
    std::vector<uint8_t> m_Texels;
};

void PlayMovie(zk::CMovieDecoder& decoder) {
    uint32_t width = 0, height = 0;
    if (!decoder.GetTextureSize(width, height)) return;
    if (width > kFuzzMovieSide || height > kFuzzMovieSide) __builtin_trap();
    std::shared_ptr<zk::ITexture> textures[2];
    if (width > 0 && height > 0) {
        textures[0] = std::make_shared<CFuzzMovieTexture>(zk::kTexFormatArgb, width, height);
        textures[1] = std::make_shared<CFuzzMovieTexture>(zk::kTexFormatVideo, width, height);
    }
    for (int step = 0; step < 6; ++step) {
        if (!decoder.Update(0.15f, false, false)) break;
        if (textures[step & 1]) decoder.Render(textures[step & 1]);
    }
    decoder.Rewind();
    if (decoder.Update(0.05f, true, true) && textures[0]) decoder.Render(textures[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto source = std::make_shared<CFuzzMovieFile>();
    static const std::shared_ptr<zk::CGfxFileSystem> files = [] {
        zk::SGfxInputLimits limits;
        limits.movieWidth = limits.movieHeight = kFuzzMovieSide;
        auto layer = std::make_shared<zk::CGfxFileSystem>(source, limits);
        zk::CGfxFileSystem::SetInstance(layer);
        return layer;
    }();
    (void)files;
    const bool ogg = size >= 4 && std::memcmp(data, "OggS", 4) == 0;
    const std::string name = ogg ? "movie.ogv" : "movie.webm";
    source->Set(data, size, name);
    std::shared_ptr<zk::CMovieDecoder> decoder = ogg ? zk::CreateOggDecoder() : zk::CreateWebmDecoder();
    if (decoder->DoCreate(name) && decoder->DoLoad()) PlayMovie(*decoder);
    decoder->Unload();
    return 0;
}
