// The EBML reader over hand-built files: header, unknown sizes, the four
// lacings, block additions, ID and size limits, and hostile input.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"
#include "Tests/NewRenderer/Movies/EbmlWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zk;
using namespace zktest;

namespace {

// The bytes of a file in memory; reads past the end fail like a short read.
class MemorySource : public ebml_stream_t {
public:
    explicit MemorySource(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    int read(int64_t position, void* buffer, uint32_t length) override {
        ++reads;
        if (position < 0 || uint64_t(position) + length > m_Bytes.size()) return -2;
        std::memcpy(buffer, m_Bytes.data() + position, length);
        return 0;
    }
    int reads = 0;

private:
    Bytes m_Bytes;
};

struct Document {
    explicit Document(Bytes bytes) : source(std::move(bytes)), reader(ebml_reader_create(&source)) {}
    MemorySource source;
    std::unique_ptr<ebml_reader_t> reader;
};

Bytes Tracks(const Bytes& entries) { return Element(0x1654AE6B, entries); }

Bytes MovieFile(const Bytes& clusters, bool unknownSegment = false, int unknownLength = 8) {
    const Bytes body = Cat({InfoElement(500000), Tracks(VideoTrackEntry(1, "V_VP8", 64, 32)), clusters});
    return Cat({EbmlHeader(),
                unknownSegment ? UnknownSizeElement(0x18538067, body, unknownLength) : Element(0x18538067, body)});
}

// Every block of every cluster, as the movie decoder walks them.
int WalkClusters(ebml_reader_t* reader, std::vector<mkv_cluster_t>& clusters) {
    int code = ebml_reader_open(reader);
    if (code != 0) return code;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(reader), ebml_id::kSegment, code);
    if (!segment) return code != 0 ? code : -100;
    ebml_element_t* cluster = ebml_element_find_child(segment, ebml_id::kCluster, code);
    while (cluster) {
        clusters.emplace_back();
        if (int parsed = mkv_parse_cluster(cluster, clusters.back()); parsed != 0) return parsed;
        cluster = ebml_element_next_same(cluster, code);
    }
    ebml_element_release(segment);
    return 0;
}

}  // namespace

TEST(EbmlReader, OpensHeaderAndReadsSegmentTracksAndClusters) {
    const Bytes frameA = {1, 2, 3, 4, 5}, frameB = {9, 8, 7};
    Document doc(MovieFile(Cat({Cluster(0, SimpleBlock(1, 0, frameA)), Cluster(40, SimpleBlock(1, -5, frameB))})));
    ASSERT_EQ(ebml_reader_open(doc.reader.get()), 0);
    EXPECT_EQ(doc.reader->header.DocType, "webm");
    EXPECT_EQ(doc.reader->header.DocTypeVersion, 2u);

    int code = 0;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(doc.reader.get()), ebml_id::kSegment, code);
    ASSERT_NE(segment, nullptr);
    mkv_segment_info_t info;
    ASSERT_EQ(mkv_parse_segment_info(segment, info), 0);
    EXPECT_EQ(info.TimecodeScale, 500000u);
    EXPECT_EQ(info.MuxingApp, "tests");

    ebml_element_t* tracks = ebml_element_find_child(segment, ebml_id::kTracks, code);
    ASSERT_NE(tracks, nullptr);
    ebml_element_t* entry = ebml_element_find_child(tracks, ebml_id::kTrackEntry, code);
    ASSERT_NE(entry, nullptr);
    mkv_track_t track;
    ASSERT_EQ(mkv_parse_track(entry, track), 0);
    EXPECT_EQ(track.TrackNumber, 1u);
    EXPECT_EQ(track.TrackType, 1u);
    EXPECT_EQ(track.CodecID, "V_VP8");
    EXPECT_EQ(track.Language, "eng");
    EXPECT_EQ(track.video.PixelWidth, 64u);
    EXPECT_EQ(track.video.PixelHeight, 32u);

    std::vector<mkv_cluster_t> clusters;
    Document walk(MovieFile(Cat({Cluster(0, SimpleBlock(1, 0, frameA)), Cluster(40, SimpleBlock(1, -5, frameB))})));
    ASSERT_EQ(WalkClusters(walk.reader.get(), clusters), 0);
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_EQ(clusters[1].Timecode, 40u);
    ASSERT_EQ(clusters[1].blocks.size(), 1u);
    EXPECT_EQ(clusters[1].blocks[0].timecode, -5);
    ASSERT_EQ(clusters[1].blocks[0].frames.size(), 1u);
    // The reported range holds exactly the frame's bytes.
    const mkv_frame_range_t range = clusters[1].blocks[0].frames[0];
    Bytes read(size_t(range.size));
    ASSERT_EQ(walk.source.read(range.position, read.data(), uint32_t(range.size)), 0);
    EXPECT_EQ(read, frameB);
}

TEST(EbmlReader, UnknownSizeSegmentIsReadToTheEndOfTheStreamInEverySizeLength) {
    for (int length = 1; length <= 8; ++length) {
        SCOPED_TRACE(length);
        Document doc(
            MovieFile(Cat({Cluster(0, SimpleBlock(1, 0, {1})), Cluster(10, SimpleBlock(1, 0, {2, 2}))}), true, length));
        std::vector<mkv_cluster_t> clusters;
        ASSERT_EQ(WalkClusters(doc.reader.get(), clusters), 0);
        ASSERT_EQ(clusters.size(), 2u);
        EXPECT_EQ(clusters[1].blocks.at(0).frames.at(0).size, 2);
        // The walk ended quietly at the stream's end with a read failure.
        EXPECT_EQ(doc.reader->status, kEbmlReadError);
    }
}

TEST(EbmlReader, UnknownSizeClusterYieldsItsBlocksAndHidesLaterClusters) {
    const Bytes unknownCluster =
        UnknownSizeElement(0x1F43B675, Cat({UintElement(0xE7, 5), SimpleBlock(1, 0, {7, 7}), SimpleBlock(1, 1, {8})}));
    Document doc(MovieFile(Cat({unknownCluster, Cluster(99, SimpleBlock(1, 0, {9}))})));
    std::vector<mkv_cluster_t> clusters;
    ASSERT_EQ(WalkClusters(doc.reader.get(), clusters), 0);
    ASSERT_EQ(clusters.size(), 1u);
    EXPECT_EQ(clusters[0].Timecode, 5u);
    ASSERT_EQ(clusters[0].blocks.size(), 2u);
    EXPECT_EQ(clusters[0].blocks[1].timecode, 1);
}

struct LacingCase {
    const char* name;
    uint8_t flags;
    Bytes header;  // lacing header after the flags
    Bytes data;
    std::vector<int64_t> sizes;
};

TEST(EbmlReader, TheFourLacingsGiveFrameRanges) {
    const Bytes ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Bytes xiphData(300 + 2 + 4, 0x33);
    Bytes ebmlData(5 + 7 + 2, 0x44);
    const std::vector<LacingCase> cases = {
        {"none", 0x80, {}, ten, {10}},
        // Xiph: 3 frames, sizes 300 (255 + 45) and 2, the last takes the rest.
        {"xiph", 0x82, {2, 255, 45, 2}, xiphData, {300, 2, 4}},
        // Fixed: 3 frames over 10 bytes, integer division.
        {"fixed", 0x84, {2}, ten, {3, 3, 3}},
        // EBML: first size 5, then +2 (0xC1 = 65 - 63), the last the rest.
        {"ebml", 0x86, {2, 0x85, 0xC1}, ebmlData, {5, 7, 2}},
    };
    for (const LacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes block = Element(0xA3, Cat({EbmlSize(1), Bytes{0, 3, c.flags}, c.header, c.data}));
        const Bytes file = Cat({EbmlHeader(), block});
        Document doc(file);
        ASSERT_EQ(ebml_reader_open(doc.reader.get()), 0);
        int code = 0;
        ebml_element_t* element = ebml_element_find_child(ebml_reader_root(doc.reader.get()), 0xA3, code);
        ASSERT_NE(element, nullptr);
        mkv_block_t parsed;
        ASSERT_EQ(mkv_parse_block(element, parsed), 0);
        EXPECT_EQ(parsed.timecode, 3);
        ASSERT_EQ(parsed.frames.size(), c.sizes.size());
        const int64_t dataStart = int64_t(file.size() - c.data.size());
        int64_t position = dataStart;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(parsed.frames[i].size, c.sizes[i]) << i;
            EXPECT_EQ(parsed.frames[i].position, position) << i;
            position += c.sizes[i];
        }
    }
}

TEST(EbmlReader, LacedSizesBeyondTheBlockAreRefused) {
    // EBML lacing whose first size exceeds the block; Xiph sizes summing past it.
    const std::vector<Bytes> blocks = {
        Element(0xA3, Cat({EbmlSize(1), Bytes{0, 0, 0x86, 1, 0x40, 0x80}, Bytes(4, 1)})),
        Element(0xA3, Cat({EbmlSize(1), Bytes{0, 0, 0x82, 1, 200}, Bytes(20, 1)})),
        // Second EBML-laced size negative: 5 then -10.
        Element(0xA3, Cat({EbmlSize(1), Bytes{0, 0, 0x86, 2, 0x85, 0xB5}, Bytes(20, 1)})),
    };
    for (const Bytes& block : blocks) {
        Document doc(block);
        int code = 0;
        ebml_element_t* element = ebml_element_first_child(ebml_reader_root(doc.reader.get()), code);
        ASSERT_NE(element, nullptr);
        mkv_block_t parsed;
        EXPECT_EQ(mkv_parse_block(element, parsed), kEbmlBadSize);
    }
}

TEST(EbmlReader, BlockAdditionsWithIdOneGiveTheAlphaRange) {
    const Bytes alpha = {0xA1, 0xA2, 0xA3};
    struct Case {
        Bytes group;
        bool expected;
    };
    const Bytes groupNoId = Element(
        0xA0, Cat({Element(0xA1, BlockPayload(1, 0, 0, {1})), Element(0x75A1, Element(0xA6, Element(0xA5, alpha)))}));
    const std::vector<Case> cases = {{BlockGroupWithAddition(1, 0, {1, 2}, alpha, 1), true},
                                     {BlockGroupWithAddition(1, 0, {1, 2}, alpha, 2), false},
                                     {groupNoId, false},
                                     {BlockGroupWithAddition(1, 0, {1, 2}, {}, 1), false}};
    for (const Case& c : cases) {
        const Bytes file = MovieFile(Cluster(0, c.group));
        Document doc(file);
        std::vector<mkv_cluster_t> clusters;
        ASSERT_EQ(WalkClusters(doc.reader.get(), clusters), 0);
        ASSERT_EQ(clusters.at(0).blocks.size(), 1u);
        const mkv_block_t& block = clusters[0].blocks[0];
        if (!c.expected) {
            EXPECT_EQ(block.additionalPosition, 0);
            EXPECT_EQ(block.additionalSize, 0);
            continue;
        }
        ASSERT_EQ(block.additionalSize, 3);
        Bytes read(3);
        ASSERT_EQ(doc.source.read(block.additionalPosition, read.data(), 3), 0);
        EXPECT_EQ(read, alpha);
    }
}

TEST(EbmlReader, IdAndSizeLengthLimits) {
    struct Case {
        const char* name;
        Bytes file;
        int code;
    };
    // A header that lowers the limits to 2-byte IDs and 2-byte sizes.
    const Bytes strictHeader = Element(0x1A45DFA3, Cat({UintElement(0x42F2, 2), UintElement(0x42F3, 2)}));
    const std::vector<Case> cases = {
        {"five-byte id", Cat({Bytes{0x08, 1, 2, 3, 4}, EbmlSize(0)}), kEbmlBadId},
        {"four-byte id", Cat({Bytes{0x1F, 0x43, 0xB6, 0x75}, EbmlSize(0)}), kEbmlOk},
        {"three-byte id past a two-byte limit", Cat({strictHeader, UintElement(0x2AD7B1, 1)}), kEbmlIdTooLong},
        {"three-byte size past a two-byte limit", Cat({strictHeader, Element(0xE7, {1}, 3)}), kEbmlSizeTooLong},
        {"nine-byte size", Cat({Bytes{0xE7, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 1}}), kEbmlSizeTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc(c.file);
        ASSERT_EQ(ebml_reader_open(doc.reader.get()), 0);
        int code = 0;
        ebml_element_t* root = ebml_reader_root(doc.reader.get());
        ebml_element_t* element = ebml_element_first_child(root, code);
        if (element && element->id == 0x1A45DFA3) element = ebml_element_next(element, code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(doc.reader->status, c.code);
        EXPECT_EQ(element != nullptr, c.code == kEbmlOk);
    }
}

TEST(EbmlReader, NoHeaderKeepsDefaultsAndEmptyMasterHasNoChildren) {
    Document doc(Element(0x18538067, {}));
    ASSERT_EQ(ebml_reader_open(doc.reader.get()), 0);
    EXPECT_EQ(doc.reader->header.DocType, "matroska");
    EXPECT_EQ(doc.reader->header.EBMLMaxIDLength, 4u);
    int code = -99;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(doc.reader.get()), ebml_id::kSegment, code);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(ebml_element_first_child(segment, code), nullptr);
    EXPECT_EQ(code, 0);
}

TEST(EbmlReader, ShortSimpleBlockReadsMissingBytesAsZeros) {
    Document doc(Element(0xA3, {0x81, 0x12}));
    int code = 0;
    ebml_element_t* element = ebml_element_first_child(ebml_reader_root(doc.reader.get()), code);
    ASSERT_NE(element, nullptr);
    mkv_block_t block;
    ASSERT_EQ(mkv_parse_block(element, block), 0);
    EXPECT_EQ(block.trackNumber, 1u);
    EXPECT_EQ(uint16_t(block.timecode), 0x1200);
    ASSERT_EQ(block.frames.size(), 1u);
    EXPECT_EQ(block.frames[0].size, 0);

    Document negative(Element(0xA3, {0x81, 0xFF, 0xFE, 0x80}));
    element = ebml_element_first_child(ebml_reader_root(negative.reader.get()), code);
    ASSERT_EQ(mkv_parse_block(element, block), 0);
    EXPECT_EQ(block.timecode, -2);
}

TEST(EbmlReader, TrackAndVideoValidation) {
    struct Case {
        const char* name;
        Bytes entry;
        int code;
    };
    const Bytes video = Element(0xE0, Cat({UintElement(0xB0, 8), UintElement(0xBA, 8)}));
    const std::vector<Case> cases = {
        {"no uid",
         Element(0xAE, Cat({UintElement(0xD7, 1), UintElement(0x83, 1), StringElement(0x86, "V_VP8"), video})),
         kEbmlBadTrack},
        {"type 255",
         Element(0xAE, Cat({UintElement(0xD7, 1), UintElement(0x73C5, 2), UintElement(0x83, 255),
                            StringElement(0x86, "V_VP8")})),
         kEbmlBadTrack},
        {"no height",
         Element(0xAE, Cat({UintElement(0xD7, 1), UintElement(0x73C5, 2), UintElement(0x83, 1),
                            StringElement(0x86, "V_VP8"), Element(0xE0, UintElement(0xB0, 8))})),
         kEbmlBadVideo},
        {"nine-byte integer",
         Element(0xAE, Cat({Element(0xD7, Bytes(9, 1)), UintElement(0x73C5, 2), StringElement(0x86, "V_VP8")})),
         kEbmlBadSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc(c.entry);
        int code = 0;
        ebml_element_t* entry = ebml_element_first_child(ebml_reader_root(doc.reader.get()), code);
        ASSERT_NE(entry, nullptr);
        mkv_track_t track;
        EXPECT_EQ(mkv_parse_track(entry, track), c.code);
    }

    // Strings stop at a zero byte; an empty Language replaces "eng".
    Document doc(Element(0xAE, Cat({UintElement(0xD7, 3), UintElement(0x73C5, 4), UintElement(0x83, 1),
                                    Element(0x86, {'V', '_', 'V', 'P', '9', 0, 'x'}), Element(0x22B59C, {}),
                                    FloatElement(0x4489, 1.5), video})));
    int code = 0;
    ebml_element_t* entry = ebml_element_first_child(ebml_reader_root(doc.reader.get()), code);
    mkv_track_t track;
    ASSERT_EQ(mkv_parse_track(entry, track), 0);
    EXPECT_EQ(track.CodecID, "V_VP9");
    EXPECT_EQ(track.Language, "");
}

TEST(EbmlReader, SiblingBeyondItsParentIsBadSize) {
    // A Tracks element of 5 bytes whose first child claims 10.
    const Bytes file = Cat({EbmlId(0x1654AE6B), EbmlSize(5), EbmlId(0xAE), EbmlSize(10), Bytes(13, 0)});
    Document doc(file);
    int code = 0;
    ebml_element_t* tracks = ebml_element_first_child(ebml_reader_root(doc.reader.get()), code);
    ASSERT_NE(tracks, nullptr);
    ebml_element_t* entry = ebml_element_first_child(tracks, code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ebml_element_next(entry, code), nullptr);
    EXPECT_EQ(code, kEbmlBadSize);
}

TEST(EbmlReader, EveryTruncationFailsWithinTheFile) {
    const Bytes full = MovieFile(
        Cat({Cluster(0, Cat({SimpleBlock(1, 0, Bytes(20, 1)), BlockGroupWithAddition(1, 3, Bytes(9, 2), Bytes(4, 3))})),
             Cluster(30, SimpleBlock(1, 0, Bytes(12, 4)))}));
    for (size_t cut = 0; cut < full.size(); ++cut) {
        Document doc(Bytes(full.begin(), full.begin() + ptrdiff_t(cut)));
        std::vector<mkv_cluster_t> clusters;
        const int code = WalkClusters(doc.reader.get(), clusters);
        EXPECT_LE(code, 0);
        for (const mkv_cluster_t& cluster : clusters)
            for (const mkv_block_t& block : cluster.blocks)
                for (const mkv_frame_range_t& frame : block.frames) {
                    EXPECT_GE(frame.size, 0);
                    EXPECT_GE(frame.position, 0);
                }
    }
}

TEST(EbmlReader, PoolRecyclesRecordsWhileWalkingABigCluster) {
    Bytes blocks;
    for (int i = 0; i < 5000; ++i) {
        const Bytes block = SimpleBlock(1, int16_t(i), {uint8_t(i)});
        blocks.insert(blocks.end(), block.begin(), block.end());
    }
    Document doc(MovieFile(Cluster(0, blocks)));
    std::vector<mkv_cluster_t> clusters;
    ASSERT_EQ(WalkClusters(doc.reader.get(), clusters), 0);
    ASSERT_EQ(clusters.at(0).blocks.size(), 5000u);
    EXPECT_EQ(clusters[0].blocks[4999].timecode, 4999);
    EXPECT_LT(doc.reader->pool->PeakCount(), 16u);
    EXPECT_EQ(doc.reader->pool->BlockCount(), 1u);
}

TEST(EbmlReader, CompanionSharesThePoolOfItsOwner) {
    Document owner(MovieFile(Cluster(0, SimpleBlock(1, 0, {1}))));
    MemorySource other(MovieFile(Cluster(0, SimpleBlock(1, 0, {2}))));
    auto companion = ebml_reader_create_companion(&other, owner.reader.get());
    EXPECT_EQ(companion->pool, owner.reader->pool);
    EXPECT_FALSE(companion->ownsPool);
    std::vector<mkv_cluster_t> clusters;
    ASSERT_EQ(WalkClusters(companion.get(), clusters), 0);
    EXPECT_EQ(clusters.size(), 1u);
    companion.reset();
    EXPECT_NE(owner.reader->pool, nullptr);
}
