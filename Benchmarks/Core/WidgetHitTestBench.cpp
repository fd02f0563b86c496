// The pointer hit test over 2,000 widgets (a 50 x 40 grid of 20 x 19 widgets
// on a 1024 x 768 screen), each point tested against every widget as a
// pointer scan does, against a plain point-in-rectangle loop over the same
// rectangles; and with a 20 x 19 one-bit hit mask on every widget, against a
// raw bit test of the same mask.
//
// Release build, this machine (shared, load about 12), medians of five:
// the widget scan 19.9 us per point (10.0 ns per widget), with hit maps
// 19.6 us (9.6 ns); the plain rectangle loop 1.27 us (0.62 ns), the raw bit
// test 1.52 us (0.76 ns). The widgets pay for their place in memory and the
// virtual size and transformation reads; the general 4 x 4 inverse, taken
// before the 2D affine one, cost 32 ns per widget.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Named, not anonymous: benchmark sources may share a unity unit.
namespace widgethitbench {

using namespace zk;

constexpr int kColumns = 50;
constexpr int kRows = 40;
constexpr int kMaskWidth = 20;
constexpr int kMaskHeight = 19;
constexpr int kStride = 4;  // one 32-pixel word per row

struct SRect {
    float left, top, width, height;
};

SRect CellOf(int index) {
    return SRect{static_cast<float>(index % kColumns) * 20.5f, static_cast<float>(index / kColumns) * 19.2f, 20.0f,
                 19.0f};
}

std::vector<vec2> Points() {
    std::vector<vec2> points;
    for (int i = 0; i < 256; ++i)
        points.push_back(
            vec2{static_cast<float>((i * 397) % 1024) + 0.25f, static_cast<float>((i * 211) % 768) + 0.5f});
    return points;
}

// A ring: pixels near the border are set, the middle is clear.
bool MaskPixel(int x, int y) { return x < 5 || y < 5 || x >= kMaskWidth - 5 || y >= kMaskHeight - 5; }

std::vector<uint8_t> MaskBits() {
    std::vector<uint8_t> bits(kStride * kMaskHeight, 0);
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x)
            if (MaskPixel(x, y)) bits[y * kStride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return bits;
}

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A game folder holding "ring.bmp", read by the engine's file system while
// the benchmark runs.
class MaskFolder {
public:
    MaskFolder() {
        char pattern[] = "/tmp/zarnel-hitbench-XXXXXX";
        m_Root = mkdtemp(pattern) ? pattern : "";
        const std::vector<uint8_t> bits = MaskBits();
        std::vector<uint8_t> file;
        const uint32_t size = static_cast<uint32_t>(bits.size());
        Put(file, 0x4D42, 2);
        Put(file, 62 + size, 4);
        Put(file, 0, 4);
        Put(file, 62, 4);
        Put(file, 40, 4);
        Put(file, kMaskWidth, 4);
        Put(file, static_cast<uint32_t>(-kMaskHeight), 4);
        Put(file, 1, 2);
        Put(file, 1, 2);
        Put(file, 0, 4);
        Put(file, size, 4);
        Put(file, 2835, 4);
        Put(file, 2835, 4);
        Put(file, 2, 4);
        Put(file, 0, 4);
        Put(file, 0xFF000000u, 4);
        Put(file, 0xFFFFFFFFu, 4);
        file.insert(file.end(), bits.begin(), bits.end());
        if (FILE* out = std::fopen((m_Root + "/ring.bmp").c_str(), "wb")) {
            std::fwrite(file.data(), 1, file.size(), out);
            std::fclose(out);
        }
        m_Config = std::make_shared<CConfig>((m_Root + "/missing-options.ini").c_str());
        m_Config->SetString("FileSystem.RootPaths", m_Root);
        m_Config->SetString("FileSystem.NoPacks", "1");
        m_Files = std::make_shared<CFileSystem>(m_Config);
        m_Files->Initialize(false, false);
        SetDataServices(m_Config, m_Files);
    }
    ~MaskFolder() {
        SetDataServices(nullptr, nullptr);
        CHitMap::ClearCache();
        std::remove((m_Root + "/ring.bmp").c_str());
        std::remove(m_Root.c_str());
    }

private:
    std::string m_Root;
    std::shared_ptr<CConfig> m_Config;
    std::shared_ptr<CFileSystem> m_Files;
};

// The hits a run of `scans` scans must count, from the cells and the mask
// pixels themselves: what every scan here, widget or raw, is checked against.
int64_t ExpectedHits(int64_t scans, bool withMask) {
    const std::vector<vec2> points = Points();
    std::vector<int64_t> perPoint(points.size(), 0);
    for (size_t p = 0; p < points.size(); ++p)
        for (int i = 0; i < kColumns * kRows; ++i) {
            const SRect cell = CellOf(i);
            const float x = points[p].x - cell.left;
            const float y = points[p].y - cell.top;
            if (!(0.0f < x && x < cell.width && 0.0f < y && y < cell.height)) continue;
            const int px = std::min(static_cast<int>(x / cell.width * kMaskWidth), kMaskWidth - 1);
            const int py = std::min(static_cast<int>(y / cell.height * kMaskHeight), kMaskHeight - 1);
            if (!withMask || MaskPixel(px, py)) ++perPoint[p];
        }
    int64_t total = 0;
    for (int64_t scan = 0; scan < scans; ++scan) total += perPoint[static_cast<size_t>(scan) % points.size()];
    return total;
}

std::vector<std::shared_ptr<CWidget>> MakeWidgets(CHierarchy& hierarchy, const std::string& hitmap) {
    std::vector<std::shared_ptr<CWidget>> widgets;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const SRect cell = CellOf(i);
        auto widget = CWidget::Cast(hierarchy.CreateObject(CWidget::GetStaticTypeInfo(), "W", hierarchy.GetRoot()));
        widget->SetPosition(vec2{cell.left, cell.top});
        widget->SetWidth(cell.width);
        widget->SetHeight(cell.height);
        widget->SetHitmapFile(hitmap);
        widgets.push_back(widget);
    }
    return widgets;
}

void RunWidgetScan(benchmark::State& state, const std::string& hitmap) {
    CMorl root;  // the classes were registered at start-up
    std::unique_ptr<MaskFolder> folder = hitmap.empty() ? nullptr : std::make_unique<MaskFolder>();
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    const std::vector<std::shared_ptr<CWidget>> widgets = MakeWidgets(*hierarchy, hitmap);
    const std::vector<vec2> points = Points();
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const vec2& point = points[next];
        for (const std::shared_ptr<CWidget>& widget : widgets)
            if (widget->HitTest(point)) ++hits;
        next = (next + 1) % points.size();
    }
    benchmark::DoNotOptimize(hits);
    const int64_t expected = ExpectedHits(state.iterations(), !hitmap.empty());
    benchguard::BenchExpect(
        state, expected > 0 && hits == expected,
        "the widgets' hits (" + std::to_string(hits) + ") differ from the cells' (" + std::to_string(expected) + ")");
    state.counters["hits per scan"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["ns per widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * widgets.size(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    hierarchy->Finalize();
}

void BM_WidgetHitTest2000(benchmark::State& state) { RunWidgetScan(state, ""); }
BENCHMARK(BM_WidgetHitTest2000)->Unit(benchmark::kMicrosecond);

void BM_WidgetHitTestWithHitmap2000(benchmark::State& state) { RunWidgetScan(state, "ring.bmp"); }
BENCHMARK(BM_WidgetHitTestWithHitmap2000)->Unit(benchmark::kMicrosecond);

// Baselines: the same rectangles as plain data, with the same strict edges.
void RunRawScan(benchmark::State& state, bool withBits) {
    std::vector<SRect> rects;
    for (int i = 0; i < kColumns * kRows; ++i) rects.push_back(CellOf(i));
    const std::vector<uint8_t> bits = MaskBits();
    const std::vector<vec2> points = Points();
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const vec2& point = points[next];
        for (const SRect& rect : rects) {
            const float x = point.x - rect.left;
            const float y = point.y - rect.top;
            if (!(0.0f < x && x < rect.width && 0.0f < y && y < rect.height)) continue;
            if (withBits) {
                const int px = std::min(static_cast<int>(x / rect.width * kMaskWidth), kMaskWidth - 1);
                const int py = std::min(static_cast<int>(y / rect.height * kMaskHeight), kMaskHeight - 1);
                if (!(bits[py * kStride + px / 8] & (0x80 >> (px % 8)))) continue;
            }
            ++hits;
        }
        next = (next + 1) % points.size();
    }
    benchmark::DoNotOptimize(hits);
    const int64_t expected = ExpectedHits(state.iterations(), withBits);
    benchguard::BenchExpect(
        state, expected > 0 && hits == expected,
        "the raw scan's hits (" + std::to_string(hits) + ") differ from the cells' (" + std::to_string(expected) + ")");
    state.counters["hits per scan"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["ns per widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * rects.size(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PointInRectangle2000(benchmark::State& state) { RunRawScan(state, false); }
BENCHMARK(BM_PointInRectangle2000)->Unit(benchmark::kMicrosecond);

void BM_RawBitTest2000(benchmark::State& state) { RunRawScan(state, true); }
BENCHMARK(BM_RawBitTest2000)->Unit(benchmark::kMicrosecond);

}  // namespace widgethitbench
