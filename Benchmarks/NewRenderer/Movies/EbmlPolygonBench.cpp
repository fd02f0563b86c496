// The EBML cluster walk over a 50 MB file against reading it sequentially,
// and the polygon helpers: triangulation, and offsetting against a direct
// Clipper call.

#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"
#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"
#include "Tests/NewRenderer/Movies/EbmlWriter.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace zk;
using namespace zktest;

// A 50 MB movie file in the temporary folder: 1 s clusters of 30 blocks of
// about 17 KB each.
const std::string& BigMovie() {
    static const std::string path = [] {
        const std::string name =
            (std::filesystem::temp_directory_path() / ("zarnel-ebml-bench-" + std::to_string(getpid()) + ".webm"))
                .string();
        Bytes clusters;
        const Bytes frame(17000, 0x5A);
        uint64_t ms = 0;
        while (clusters.size() < 50u << 20) {
            Bytes blocks;
            for (int i = 0; i < 30; ++i) {
                const Bytes block = SimpleBlock(1, int16_t(i * 33), frame);
                blocks.insert(blocks.end(), block.begin(), block.end());
            }
            const Bytes cluster = Cluster(ms, blocks);
            clusters.insert(clusters.end(), cluster.begin(), cluster.end());
            ms += 1000;
        }
        const Bytes file =
            Cat({EbmlHeader(),
                 Element(0x18538067,
                         Cat({InfoElement(), Element(0x1654AE6B, VideoTrackEntry(1, "V_VP8", 640, 360)), clusters}))});
        FILE* out = std::fopen(name.c_str(), "wb");
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        std::atexit([] { std::filesystem::remove(BigMovie()); });
        return name;
    }();
    return path;
}

// A buffered file source, as the decoder's reader sits on a buffered stream.
class FileSource : public ebml_stream_t {
public:
    explicit FileSource(const std::string& path) : m_File(std::fopen(path.c_str(), "rb")) {}
    ~FileSource() override {
        if (m_File) std::fclose(m_File);
    }
    int read(int64_t position, void* buffer, uint32_t length) override {
        if (position != m_Position && std::fseek(m_File, long(position), SEEK_SET) != 0) return -2;
        const size_t got = std::fread(buffer, 1, length, m_File);
        m_Position = position + int64_t(got);
        return got == length ? 0 : -2;
    }

private:
    FILE* m_File;
    int64_t m_Position = -1;
};

void BM_EbmlClusterWalk50MB(benchmark::State& state) {
    const std::string& path = BigMovie();
    size_t blocks = 0;
    for (auto _ : state) {
        FileSource source(path);
        auto reader = ebml_reader_create(&source);
        ebml_reader_open(reader.get());
        int code = 0;
        ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(reader.get()), ebml_id::kSegment, code);
        blocks = 0;
        for (ebml_element_t* cluster = ebml_element_find_child(segment, ebml_id::kCluster, code); cluster;
             cluster = ebml_element_next_same(cluster, code)) {
            mkv_cluster_t parsed;
            mkv_parse_cluster(cluster, parsed);
            blocks += parsed.blocks.size();
        }
        ebml_element_release(segment);
        benchmark::DoNotOptimize(blocks);
    }
    state.counters["blocks"] = double(blocks);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_EbmlClusterWalk50MB)->Unit(benchmark::kMillisecond);

void BM_SequentialFread50MB(benchmark::State& state) {
    const std::string& path = BigMovie();
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "rb");
        size_t total = 0, got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) total += got;
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_SequentialFread50MB)->Unit(benchmark::kMillisecond);

std::vector<vec2> Star(int vertices) {
    std::vector<vec2> star;
    const int points = vertices / 2;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = float(i) * 3.14159265f / float(points);
        const float r = i % 2 ? 3000.0f : 5000.0f;
        star.push_back({6000.0f + r * std::cos(angle), 6000.0f + r * std::sin(angle)});
    }
    return star;
}

void BM_TriangulatePolygon(benchmark::State& state) {
    const std::vector<vec2> polygon = Star(int(state.range(0)));
    std::vector<SPolyVertex> out;
    for (auto _ : state) {
        out.clear();
        if (!TriangulatePolygon(polygon, {}, out, {0, 0}, {0, 0})) state.SkipWithError("refused");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriangulatePolygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OffsetPolygonHelper(benchmark::State& state) {
    const std::vector<vec2> polygon = Star(1000);
    std::vector<std::vector<vec2>> out;
    for (auto _ : state) {
        OffsetPolygon(polygon, out, 12);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OffsetPolygonHelper)->Unit(benchmark::kMicrosecond);

void BM_OffsetClipperDirect(benchmark::State& state) {
    ClipperLib::Path path;
    for (const vec2& p : Star(1000)) path.emplace_back(ClipperLib::cInt(p.x + 0.5f), ClipperLib::cInt(p.y + 0.5f));
    for (auto _ : state) {
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths solution;
        offset.Execute(solution, 12);
        benchmark::DoNotOptimize(solution.data());
    }
}
BENCHMARK(BM_OffsetClipperDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
