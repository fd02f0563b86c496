// Texts on the CPU side, over the null back end:
// - laying out a 1,000-character text (glyph lookup, colours, quads, page
//   batches, writing both ranges) against a memcpy of the same vertex and
//   index bytes;
// - measuring a 1,000-character text against a loop summing FreeType
//   advances of the same characters.

#include "Benchmarks/Support/BenchGuard.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kTextFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kTextFontName = "DejaVuSans.ttf";

class FolderFiles : public zk::IGfxFileSource {
public:
    std::shared_ptr<zk::IStreamReader> OpenFile(const std::string& name) override {
        std::ifstream in(kTextFontFolder + name, std::ios::binary);
        if (!in) return nullptr;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return zk::StreamReader::Create(zk::MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true),
                                        true);
    }
    bool HasFile(const std::string& name) override { return std::filesystem::exists(kTextFontFolder + name); }
};

// One font definition, "Body": DejaVu Sans at 20 pixels, printable ASCII.
class OneFont : public zk::IGfxFontSource {
public:
    bool GetFontDescription(const std::string&, zk::SGfxFontDescription& out) override {
        out = zk::SGfxFontDescription();
        out.source = kTextFontName;
        out.size = out.genSize = 20.0f;
        return true;
    }
    std::string MakeFontKey(const zk::SGfxFontDescription&) override { return "DEJAVUSANS_TTF_1280"; }
    void AddFontCharacters(const zk::SGfxFontDescription&, std::vector<uint32_t>& charset) override {
        for (uint32_t c = 0x20; c < 0x7F; ++c) charset.push_back(c);
    }
    bool IsEditorMode() override { return false; }
};

std::string Text1000() {
    std::string text;
    for (int i = 0; i < 1000; ++i) text.push_back(char(0x21 + (i * 7) % 94));
    return text;
}

// Each benchmark's own renderer, gone when it ends: a process has one.
std::shared_ptr<zk::IGfxRenderer> Renderer(benchmark::State& state) {
    zk::SRendererSetup setup;
    setup.type = zk::kRendererNull;
    setup.files = std::make_shared<FolderFiles>();
    setup.fonts = std::make_shared<OneFont>();
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::CGfxRenderer::Create(setup);
    benchguard::BenchExpect(state, renderer != nullptr, "no renderer: another one is alive");
    return renderer;
}

void BM_TextLayout1000(benchmark::State& state) {
    auto renderer = Renderer(state);
    if (!renderer) return;
    auto text = std::dynamic_pointer_cast<zk::CGfxText2D>(renderer->CreateText2D());
    text->SetFontName("Body");
    text->SetText(Text1000());
    text->LoadResources();
    zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
    for (auto _ : state) {
        text->InvalidateGeometry();
        text->PrepareRender(lowLevel);
        benchmark::DoNotOptimize(text->GetBatches().data());
    }
    if (text->GetBatches().empty()) state.SkipWithError("nothing laid out");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TextLayout1000)->Unit(benchmark::kMicrosecond);

void BM_TextLayout1000_MemcpyBaseline(benchmark::State& state) {
    // The bytes the layout writes: 4 vertices of 24 bytes and 6 indices of
    // 2 bytes a character.
    std::vector<uint8_t> source(1000 * (4 * 24 + 6 * 2), 7), target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TextLayout1000_MemcpyBaseline)->Unit(benchmark::kMicrosecond);

void BM_MeasureText1000(benchmark::State& state) {
    auto renderer = Renderer(state);
    if (!renderer) return;
    auto font = std::dynamic_pointer_cast<zk::CGfxFont>(renderer->GetFont("Body"));
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    const std::string text = Text1000();
    for (auto _ : state) {
        float top = 0, bottom = 0;
        benchmark::DoNotOptimize(font->MeasureText(text, top, bottom));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MeasureText1000)->Unit(benchmark::kMicrosecond);

void BM_MeasureText1000_FreeTypeAdvancesBaseline(benchmark::State& state) {
    FT_Library library;
    FT_Face face;
    FT_Init_FreeType(&library);
    FT_New_Face(library, (std::string(kTextFontFolder) + kTextFontName).c_str(), 0, &face);
    FT_Set_Char_Size(face, 0, 20 * 64, 96, 96);
    const std::string text = Text1000();
    for (auto _ : state) {
        FT_Fixed sum = 0;
        for (char c : text) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_DEFAULT, &advance);
            sum += advance;
        }
        benchmark::DoNotOptimize(sum);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MeasureText1000_FreeTypeAdvancesBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
