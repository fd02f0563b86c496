// Font scripts of any bytes through the engine root's font reader, and every
// font they define made by the renderer's TrueType interface, its glyphs
// rendered, from the one font file of the game folder (DejaVu Sans). The
// font limits are small here, so that no input makes FreeType work long: a
// font the root defines must keep to them, and a size or glyph past them
// must be refused without a crash.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FontDescription.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

const char* const kFuzzFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string& FontGameFolder() {
    static std::string folder = [] {
        char pattern[] = "/tmp/zarnel-fuzz-fonts-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

// The engine root, made once and kept for the process.
zk::CMorl* SetUpFontFuzzing() {
    static zk::CMorl* root = new zk::CMorl();
    if (!zk::CRTTISystem::RegisterStaticTypes()) return nullptr;
    std::error_code ignored;
    std::filesystem::copy_file(kFuzzFontFile, FontGameFolder() + "/DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing, ignored);
    auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", FontGameFolder());
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("FileSystem.AutoRefreshMap", "1");
    config->SetString("MAX_FONT_SIZE", "40");
    config->SetString("MAX_GLYPH_SIZE", "80");
    auto fileSystem = std::make_shared<zk::CFileSystem>(config);
    zk::SetDataServices(config, fileSystem);
    if (!fileSystem->Initialize(false, false)) return nullptr;
    std::weak_ptr<zk::CFileSystem> weak = fileSystem;
    static auto gfx = std::make_shared<zk::CGfxFileSystem>(
        std::make_shared<zk::CRendererFileSource>([weak] { return std::shared_ptr<zk::IFileSystem>(weak.lock()); }),
        zk::InputLimitsFromOptions(config.get()));
    zk::CGfxFileSystem::SetInstance(gfx);
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zk::CMorl* const root = SetUpFontFuzzing();
    if (!root) return 0;
    {
        std::ofstream out(FontGameFolder() + "/fuzz.morlfont", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    root->InitializeFonts("fuzz.morlfont", "en", 1.0f);
    const float largest = zk::CGfxFileSystem::GetLimits().fontSize;
    for (const std::string& name : root->GetFontNames()) {
        zk::SFontDescription font;
        if (!root->GetFontDescription(name, font)) continue;
        if (!(font.genSize <= largest)) __builtin_trap();  // the root defined a font past the limit
        zk::STTFLoadRequest request;
        request.source = font.source;
        request.size = font.genSize;
        request.outline = font.outlineSize;
        request.gamma = font.gamma;
        request.mono = font.mono ? 1 : 0;
        request.renderNow = 1;
        request.charset = {'A', 'g', 'W', '@', 0xE9, 0x416, 0x2014};
        zk::CTTFFontInterface::GetInstance().Load(request);
    }
    return 0;
}
