// Atlas descriptors for 20,000 textures: the binary chunks against the XML
// fallback holding the same records, each read from memory into a fresh
// manager. Then the uv lookup of a loaded manager (an open-addressed table by
// name, matching the query lower-cased without copying it) against a plain
// hash map of the same rectangles.
//
// Figures beside each case: sanitized Debug build (-O1, ASan+UBSan) on the
// development machine; a Release build is expected to be several times faster.

#include "Core/Source/Atlas/AtlasDescriptorWriter.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kTextures = 20000;
constexpr uint32_t kPerAtlas = 500;

std::string TextureName(uint32_t i) { return "textures/ui/element_" + std::to_string(i) + ".png"; }

const std::string& BinaryDescriptor() {
    static const std::string bytes = [] {
        zk::CAtlasDescriptorWriter w;
        w.BeginData(1);
        w.BeginPack(kTextures / kPerAtlas);
        for (uint32_t a = 0; a < kTextures / kPerAtlas; ++a) {
            w.BeginAtlas("atlas_" + std::to_string(a) + ".png", 2048, 2048, kPerAtlas);
            for (uint32_t t = 0; t < kPerAtlas; ++t) {
                const float x = static_cast<float>((t % 25) * 80);
                const float y = static_cast<float>((t / 25) * 100);
                w.Texture(TextureName(a * kPerAtlas + t), x, x + 78, y, y + 97, t % 3 == 0, 2, 78, 97);
            }
            w.End();
        }
        w.End();
        w.End();
        return w.GetBytes();
    }();
    return bytes;
}

const std::string& XmlDescriptor() {
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\"?>\n<AtlasData>\n <AtlasPack>\n";
        for (uint32_t a = 0; a < kTextures / kPerAtlas; ++a) {
            out += "  <AtlasTexture filename=\"atlas_" + std::to_string(a) + ".png\">\n";
            for (uint32_t t = 0; t < kPerAtlas; ++t) {
                const int x = static_cast<int>((t % 25) * 80);
                const int y = static_cast<int>((t / 25) * 100);
                out += "   <Texture filename=\"" + TextureName(a * kPerAtlas + t) +
                       "\" atlas_width=\"2048\" atlas_height=\"2048\" top=\"" + std::to_string(y) + "\" bottom=\"" +
                       std::to_string(y + 97) + "\" left=\"" + std::to_string(x) + "\" right=\"" +
                       std::to_string(x + 78) + "\" flipped=\"" + (t % 3 == 0 ? "1" : "0") +
                       "\" uni_width=\"78\" uni_height=\"97\"/>\n";
            }
            out += "  </AtlasTexture>\n";
        }
        return out + " </AtlasPack>\n</AtlasData>\n";
    }();
    return text;
}

// ~101 ms for 20,000 textures (XML below: ~215 ms).
void BM_AtlasLoadBinary(benchmark::State& state) {
    const std::string& bytes = BinaryDescriptor();
    for (auto _ : state) {
        zk::CMorlAtlasManager atlases;
        atlases.LoadDescriptors(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
        if (atlases.GetTextureCount() != kTextures) state.SkipWithError("not every texture was read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AtlasLoadBinary)->Unit(benchmark::kMillisecond);

// The same records in the XML fallback.
void BM_AtlasLoadXml(benchmark::State& state) {
    const std::string& text = XmlDescriptor();
    for (auto _ : state) {
        zk::CMorlAtlasManager atlases;
        auto stream = ZK_NS::MemoryStream::Create(text.data(), static_cast<uint32_t>(text.size()), false, true);
        atlases.LoadDescriptorsFromXml(ZK_NS::StreamReader::Create(stream, true));
        if (atlases.GetTextureCount() != kTextures) state.SkipWithError("not every texture was read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_AtlasLoadXml)->Unit(benchmark::kMillisecond);

std::vector<std::string> QueryNames() {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < kTextures; i += 7) names.push_back(TextureName(i));
    return names;
}

void BM_AtlasGetUV(benchmark::State& state) {
    const std::string& bytes = BinaryDescriptor();
    zk::CMorlAtlasManager atlases;
    atlases.LoadDescriptors(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    const std::vector<std::string> names = QueryNames();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(atlases.GetUV(name).left);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_AtlasGetUV);

// Baseline: a hash map from the exact name to the rectangle (~0.31 ms per
// 2,858 lookups, against ~6.2 ms for GetUV above).
void BM_AtlasGetUVBaselineHashMap(benchmark::State& state) {
    std::unordered_map<std::string, zk::atlas_rect> table;
    for (uint32_t i = 0; i < kTextures; ++i) table[TextureName(i)] = {static_cast<float>(i), 0.0f, 1.0f, 1.0f};
    const std::vector<std::string> names = QueryNames();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(table.find(name)->second.left);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_AtlasGetUVBaselineHashMap);

}  // namespace
