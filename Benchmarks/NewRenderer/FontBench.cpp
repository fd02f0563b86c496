// Fonts on the CPU side:
// - generating a 500-glyph font (load with rendering, packing, composing the
//   page) against a bare FreeType load-and-render loop over the same glyphs;
// - packer occupancy for 1,000 glyphs of mixed sizes, reported as counters
//   with the sum of glyph areas as the floor.

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontName = "DejaVuSans.ttf";

// The system font folder as the renderer's files.
class FolderSource : public zk::IGfxFileSource {
public:
    std::shared_ptr<zk::IStreamReader> OpenFile(const std::string& name) override {
        std::ifstream in(kFontFolder + name, std::ios::binary);
        if (!in) return nullptr;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return zk::StreamReader::Create(zk::MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true),
                                        true);
    }
    bool HasFile(const std::string& name) override { return std::filesystem::exists(kFontFolder + name); }
};

// The renderer's file access is registered weakly: the program keeps it. It
// is registered again for each run, since a benchmark run between may have
// registered its own.
void MountFonts() {
    static std::shared_ptr<zk::CGfxFileSystem> files;
    if (!files) files = std::make_shared<zk::CGfxFileSystem>(std::make_shared<FolderSource>());
    zk::CGfxFileSystem::SetInstance(files);
}

// The first 500 characters from U+0021 up that the font has.
std::vector<uint32_t> Charset500() {
    static std::vector<uint32_t> charset;
    if (!charset.empty()) return charset;
    FT_Library library;
    FT_Face face;
    FT_Init_FreeType(&library);
    FT_New_Face(library, (std::string(kFontFolder) + kFontName).c_str(), 0, &face);
    for (uint32_t c = 0x21; charset.size() < 500 && c < 0x3000; ++c)
        if (FT_Get_Char_Index(face, c) != 0) charset.push_back(c);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return charset;
}

void BM_GenerateFont500(benchmark::State& state) {
    MountFonts();
    zk::STTFLoadRequest request;
    request.source = kFontName;
    request.size = 20.0f;
    request.charset = Charset500();
    request.renderNow = 1;
    for (auto _ : state) {
        std::shared_ptr<zk::CFontInfo> font = zk::CTTFFontInterface::GetInstance().Load(request);
        if (!font) {
            auto st = zk::CGfxFileSystem::GetInstance()->Open(kFontName, false);
            state.SkipWithError("the font did not load");
            break;
        }
        zk::CTTFFontInterface::GetInstance().GenerateAtlases(font.get(), zk::SAtlasSettings{});
        std::vector<uint8_t> pixels;
        for (const auto& page : font->GetPages()) zk::CTTFFontInterface::GetInstance().RenderPage(pixels, *page);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(request.charset.size()));
}
BENCHMARK(BM_GenerateFont500)->Unit(benchmark::kMillisecond);

void BM_FreeTypeLoadRender500_Baseline(benchmark::State& state) {
    const std::vector<uint32_t> charset = Charset500();
    for (auto _ : state) {
        FT_Library library;
        FT_Face face;
        FT_Init_FreeType(&library);
        FT_New_Face(library, (std::string(kFontFolder) + kFontName).c_str(), 0, &face);
        FT_Set_Char_Size(face, 0, 20 * 64, 96, 96);
        for (uint32_t c : charset) {
            FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_CROP_BITMAP);
            benchmark::DoNotOptimize(face->glyph->bitmap.buffer);
        }
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(charset.size()));
}
BENCHMARK(BM_FreeTypeLoadRender500_Baseline)->Unit(benchmark::kMillisecond);

// 1,000 glyphs of text-like sizes; occupancy = glyph area / page area.
void BM_PackerOccupancy1000(benchmark::State& state) {
    std::mt19937 random(1000);
    std::vector<std::pair<int16_t, int16_t>> sizes;
    for (int i = 0; i < 1000; ++i) sizes.emplace_back(int16_t(4 + random() % 20), int16_t(8 + random() % 18));
    double glyphArea = 0, pageArea = 0, pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zk::CFontInfo font;
        for (const auto& [w, h] : sizes) {
            zk::SGlyphMetric& glyph = font.Glyphs().emplace_back();
            glyph.width = w, glyph.height = h;
            font.Sources().emplace_back().owner = &font;
        }
        font.RebuildLookup();
        state.ResumeTiming();
        zk::CTTFFontInterface::GetInstance().GenerateAtlases(&font, zk::SAtlasSettings{});
        glyphArea = pageArea = 0;
        for (const auto& glyph : font.GetGlyphs()) glyphArea += double(glyph.width) * glyph.height;
        for (const auto& page : font.GetPages()) pageArea += double(page->GetWidth()) * page->GetHeight();
        pages = double(font.GetPages().size());
    }
    state.counters["glyph_area"] = glyphArea;
    state.counters["page_area"] = pageArea;
    state.counters["occupancy"] = pageArea > 0 ? glyphArea / pageArea : 0;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PackerOccupancy1000)->Unit(benchmark::kMicrosecond);

}  // namespace
