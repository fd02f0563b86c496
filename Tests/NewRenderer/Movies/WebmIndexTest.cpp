// The WebM frame index over files in a real game folder: what each record
// holds (times from a cluster's Timecode wherever it stands, laced frames,
// alpha additions, other tracks left out), and a 16 MB file of 7-byte
// blocks indexed through the reader's window, in bounded time, keeping no
// more memory than the index.

#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/EbmlWriter.h"
#include "Tests/Support/HeapPeak.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

using namespace zk;
using namespace zktest;

namespace {

using SIndex = CWebmDecoder::SFrameIndex;

Bytes IndexedMovie(const Bytes& clusters, uint64_t timecodeScale = 1000000) {
    const Bytes tracks =
        Element(0x1654AE6B, Cat({VideoTrackEntry(2, "V_VP8", 64, 32), VideoTrackEntry(1, "V_VP9", 64, 32)}));
    return Cat({EbmlHeader(), Element(0x18538067, Cat({InfoElement(timecodeScale), tracks, clusters}))});
}

struct SIndexedFile {
    renderertest::TextureFiles files;
    CWebmDecoder::MkvReader reader;
    mkv_track_t track;
    SIndex index;
    int Build(const Bytes& file) {
        files.Write("index.webm", file);
        if (!files.Mount() || !reader.Open("index.webm")) return -100;
        return CWebmDecoder::BuildIndex(reader, nullptr, track, index);
    }
};

TEST(WebmIndex, RecordsHoldTimesFramesAndAdditionsOfTheFirstVideoTrackOnly) {
    const Bytes laced = Element(0xA3, Cat({EbmlSize(2), Bytes{0, 7, 0x84, 2}, Bytes(9, 0x5A)}));  // 3 x 3 bytes
    const Bytes clusters = Cat({
        // The Timecode after the blocks still counts for them.
        Element(0x1F43B675, Cat({SimpleBlock(2, 5, {1, 2}), SimpleBlock(1, 9, {3}), UintElement(0xE7, 100)})),
        Cluster(3, Cat({SimpleBlock(2, -8, {4}), laced, BlockGroupWithAddition(2, 1, {5, 5}, {6, 6, 6}, 1)})),
    });
    SIndexedFile indexed;
    const Bytes file = IndexedMovie(clusters, 500000);
    ASSERT_EQ(indexed.Build(file), 0);
    EXPECT_EQ(indexed.track.TrackNumber, 2u);
    const SIndex& index = indexed.index;
    ASSERT_EQ(index.records.size(), 4u);
    // Ticks of half a millisecond; a time before the movie's start is 0.
    const uint64_t expectedTimes[] = {105 * 500000, 0, 10 * 500000, 4 * 500000};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(index.records[i].time, expectedTimes[i]) << i;
    // Every range holds exactly its bytes of the file.
    auto bytesOf = [&](const CWebmDecoder::SFrameRange& range) {
        return Bytes(file.begin() + range.position, file.begin() + range.position + range.size);
    };
    EXPECT_EQ(bytesOf(index.records[0].first), (Bytes{1, 2}));
    EXPECT_EQ(bytesOf(index.records[1].first), (Bytes{4}));
    EXPECT_EQ(index.records[0].lacedCount, 0u);
    EXPECT_EQ(index.records[2].first.size, 3u);
    ASSERT_EQ(index.records[2].lacedCount, 2u);
    ASSERT_EQ(index.laced.size(), 2u);
    EXPECT_EQ(index.laced[index.records[2].lacedStart].position, index.records[2].first.position + 3);
    EXPECT_EQ(index.laced[index.records[2].lacedStart + 1].size, 3u);
    EXPECT_EQ(bytesOf(index.records[3].first), (Bytes{5, 5}));
    EXPECT_EQ(bytesOf(index.records[3].addition), (Bytes{6, 6, 6}));
    EXPECT_EQ(index.records[1].addition.size, 0u);
}

// A file in memory that shows its bytes in place, as the decoder's reader
// shows its window.
class CViewedFile : public ebml_stream_t {
public:
    explicit CViewedFile(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    int read(int64_t position, void* buffer, uint32_t length) override {
        const uint8_t* bytes = view(position, length);
        if (!bytes) return -2;
        std::memcpy(buffer, bytes, length);
        return 0;
    }
    const uint8_t* view(int64_t position, uint32_t length) override {
        if (position < 0 || uint64_t(position) + length > m_Bytes.size()) return nullptr;
        return m_Bytes.data() + position;
    }

private:
    Bytes m_Bytes;
};

struct SWalkResult {
    int code = 0;
    uint64_t timecode = 0;
    std::vector<mkv_block_t> blocks;
};

// The segment's first cluster read by mkv_parse_cluster, or block by block by
// mkv_walk_cluster.
SWalkResult WalkFirstCluster(const Bytes& file, bool blockByBlock) {
    CViewedFile source(file);
    auto reader = ebml_reader_create(&source);
    SWalkResult result;
    int code = ebml_reader_open(reader.get());
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(reader.get()), ebml_id::kSegment, code);
    ebml_element_t* cluster = segment ? ebml_element_find_child(segment, ebml_id::kCluster, code) : nullptr;
    if (!cluster) {
        result.code = -100;
        return result;
    }
    mkv_cluster_t parsed;
    if (blockByBlock) {
        result.code = mkv_walk_cluster(cluster, parsed, [&](mkv_block_t& block) {
            result.blocks.push_back(block);
            return 0;
        });
    } else {
        result.code = mkv_parse_cluster(cluster, parsed);
        result.blocks = parsed.blocks;
    }
    result.timecode = parsed.Timecode;
    return result;
}

TEST(WebmIndex, BlockByBlockWalksReadClustersAsTheWholeClusterParserDoes) {
    const Bytes frame = {1, 2, 3};
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"simple blocks", Cat({UintElement(0xE7, 9), SimpleBlock(1, 0, frame), SimpleBlock(3, -4, {7})})},
        {"a laced block", Element(0xA3, Cat({EbmlSize(1), Bytes{0, 7, 0x84, 2}, Bytes(9, 0x5A)}))},
        {"a block group with its addition", BlockGroupWithAddition(1, 2, frame, {9, 9}, 1)},
        {"blocks of two and three bytes", Cat({Element(0xA3, Bytes{0x81, 0}), Element(0xA3, Bytes{0x81, 0, 1})})},
        {"an empty block", Element(0xA3, Bytes{})},
        {"a track number of nine bytes", Element(0xA3, Bytes{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"an eight-byte track number", Element(0xA3, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 0, 5, 0x80, 1})},
        {"an unknown-size block", Cat({SimpleBlock(1, 0, frame), UnknownSizeElement(0xA3, Bytes{0x81, 0, 0, 0x80})})},
        {"an ID of five bytes", Cat({SimpleBlock(1, 0, frame), Bytes{0x08, 1, 2, 3, 4, 0x81, 0}})},
        {"a size of nine bytes", Cat({SimpleBlock(1, 0, frame), Bytes{0xA3, 0, 0, 0, 0, 0, 0, 0, 0, 0}})},
        {"a void and a timecode last",
         Cat({Element(0xEC, Bytes(5, 0)), SimpleBlock(1, 1, frame), UintElement(0xE7, 4)})},
    };
    for (const auto& [name, payload] : cases) {
        const char* const forms[] = {"", ", unknown-size cluster", ", cluster two bytes short"};
        for (int form = 0; form < 3; ++form) {
            SCOPED_TRACE(std::string(name) + forms[form]);
            // Cut short, the cluster's last element runs past its end into
            // the next element's bytes.
            const Bytes cluster =
                form == 0   ? Element(0x1F43B675, payload)
                : form == 1 ? UnknownSizeElement(0x1F43B675, payload)
                            : Cat({EbmlId(0x1F43B675), EbmlSize(payload.size() < 2 ? 0 : payload.size() - 2), payload});
            const Bytes file = Cat({EbmlHeader(), Element(0x18538067, Cat({cluster, SimpleBlock(1, 0, frame)}))});
            const SWalkResult whole = WalkFirstCluster(file, false), walked = WalkFirstCluster(file, true);
            EXPECT_EQ(walked.code, whole.code);
            EXPECT_EQ(walked.timecode, whole.timecode);
            ASSERT_EQ(walked.blocks.size(), whole.blocks.size());
            for (size_t i = 0; i < whole.blocks.size(); ++i) {
                const mkv_block_t &a = walked.blocks[i], &b = whole.blocks[i];
                EXPECT_EQ(a.trackNumber, b.trackNumber) << i;
                EXPECT_EQ(a.timecode, b.timecode) << i;
                ASSERT_EQ(a.frames.size(), b.frames.size()) << i;
                for (size_t k = 0; k < a.frames.size(); ++k) {
                    EXPECT_EQ(a.frames[k].position, b.frames[k].position) << i << " " << k;
                    EXPECT_EQ(a.frames[k].size, b.frames[k].size) << i << " " << k;
                }
                EXPECT_EQ(a.additionalPosition, b.additionalPosition) << i;
                EXPECT_EQ(a.additionalSize, b.additionalSize) << i;
            }
        }
    }
}

// A movie of 7-byte SimpleBlocks (one frame byte each) filling about `bytes`
// bytes, in clusters of 30,000 blocks whose times rise by a tick a block.
Bytes TinyBlockMovie(size_t bytes, size_t& blockCount) {
    constexpr size_t kPerCluster = 30000, kBlock = 7;
    const size_t clusterCount = bytes / (kPerCluster * kBlock) + 1;
    Bytes clusters;
    clusters.reserve(clusterCount * (kPerCluster * kBlock + 32));
    blockCount = 0;
    for (size_t c = 0; c < clusterCount; ++c) {
        Bytes payload = UintElement(0xE7, uint64_t(c * kPerCluster));
        payload.reserve(payload.size() + kPerCluster * kBlock);
        for (size_t b = 0; b < kPerCluster; ++b, ++blockCount) {
            const uint8_t block[kBlock] = {0xA3, 0x85, 0x81, uint8_t(b >> 8), uint8_t(b), 0x80, uint8_t(b)};
            payload.insert(payload.end(), block, block + kBlock);
        }
        const Bytes cluster = Element(0x1F43B675, payload, 8);
        clusters.insert(clusters.end(), cluster.begin(), cluster.end());
    }
    const Bytes tracks = Element(0x1654AE6B, VideoTrackEntry(1, "V_VP8", 64, 32));
    return Cat({EbmlHeader(), Element(0x18538067, Cat({InfoElement(), tracks, clusters}), 8)});
}

TEST(WebmIndex, SixteenMegabytesOfTinyBlocksIndexThroughTheWindowInBoundedTimeAndMemory) {
    size_t blocks = 0;
    const Bytes file = TinyBlockMovie(size_t(16) << 20, blocks);
    ASSERT_GE(file.size(), size_t(16) << 20);
    SIndexedFile indexed;
    indexed.files.Write("index.webm", file);
    ASSERT_TRUE(indexed.files.Mount());
    ASSERT_TRUE(indexed.reader.Open("index.webm"));

    ZarnelTest::HeapPeakSampler heap;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(CWebmDecoder::BuildIndex(indexed.reader, nullptr, indexed.track, indexed.index), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    heap.Stop();

    ASSERT_EQ(indexed.index.records.size(), blocks);
    EXPECT_EQ(indexed.index.records.back().time, uint64_t(blocks - 1) * 1000000);
    // The file was read window by window, not a call per element byte.
    EXPECT_LE(indexed.reader.FileReads(), 2 * file.size() / CWebmDecoder::MkvReader::kWindowBytes + 16);
    // What grew is the index: 32 bytes a block, its deque's blocks, and a
    // few megabytes of window, element records and a cluster's tick list.
    ASSERT_EQ(sizeof(CWebmDecoder::SFrameRecord), 32u);
    const size_t indexBytes = blocks * sizeof(CWebmDecoder::SFrameRecord);
    EXPECT_LT(heap.PeakGrowth(), indexBytes + indexBytes / 8 + (size_t(4) << 20));
    EXPECT_LT(took, std::chrono::seconds(20));
    std::printf("indexed %zu blocks of %zu bytes in %.2f s, heap peak %.1f MB (index %.1f MB), %llu file reads\n",
                blocks, file.size(), std::chrono::duration<double>(took).count(), double(heap.PeakGrowth()) / 1e6,
                double(indexBytes) / 1e6, (unsigned long long)indexed.reader.FileReads());
}

}  // namespace
