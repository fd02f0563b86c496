// The EBML reader on any bytes: open, walk the segment's information, tracks
// and clusters as the movie decoder does. Frame ranges must be well formed
// (a block claiming more bytes than the file holds is the caller's failed
// read), and no read may leave the input. Each cluster is also walked block
// by block, its blocks viewed in place as the decoder's index reads them:
// that walk must hand over what the whole-cluster parser reads.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class FuzzSource : public zk::ebml_stream_t {
public:
    FuzzSource(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    int read(int64_t position, void* buffer, uint32_t length) override {
        if (position < 0 || uint64_t(position) > m_Size || length > m_Size - uint64_t(position)) return -2;
        std::memcpy(buffer, m_Data + position, length);
        return 0;
    }
    const uint8_t* view(int64_t position, uint32_t length) override {
        if (position < 0 || uint64_t(position) > m_Size || length > m_Size - uint64_t(position)) return nullptr;
        return m_Data + position;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
};

bool SameBlocks(const std::vector<zk::mkv_block_t>& a, const std::vector<zk::mkv_block_t>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].trackNumber != b[i].trackNumber || a[i].timecode != b[i].timecode ||
            a[i].additionalPosition != b[i].additionalPosition || a[i].additionalSize != b[i].additionalSize ||
            a[i].frames.size() != b[i].frames.size())
            return false;
        for (size_t k = 0; k < a[i].frames.size(); ++k)
            if (a[i].frames[k].position != b[i].frames[k].position || a[i].frames[k].size != b[i].frames[k].size)
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zk;
    FuzzSource source(data, size);
    auto reader = ebml_reader_create(&source);
    if (ebml_reader_open(reader.get()) != 0) return 0;
    int code = 0;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(reader.get()), ebml_id::kSegment, code);
    if (!segment) return 0;
    mkv_segment_info_t info;
    mkv_parse_segment_info(segment, info);
    if (ebml_element_t* tracks = ebml_element_find_child(segment, ebml_id::kTracks, code)) {
        for (ebml_element_t* entry = ebml_element_find_child(tracks, ebml_id::kTrackEntry, code); entry;
             entry = ebml_element_next_same(entry, code)) {
            mkv_track_t track;
            mkv_parse_track(entry, track);
        }
    }
    for (ebml_element_t* cluster = ebml_element_find_child(segment, ebml_id::kCluster, code); cluster;
         cluster = ebml_element_next_same(cluster, code)) {
        mkv_cluster_t walked;
        std::vector<mkv_block_t> handed;
        const int walkCode = mkv_walk_cluster(cluster, walked, [&](mkv_block_t& block) {
            handed.push_back(block);
            return 0;
        });
        mkv_cluster_t parsed;
        const int parseCode = mkv_parse_cluster(cluster, parsed);
        if (walkCode != parseCode || walked.Timecode != parsed.Timecode || !SameBlocks(handed, parsed.blocks))
            std::abort();
        if (parseCode != 0) break;
        for (const mkv_block_t& block : parsed.blocks) {
            for (const mkv_frame_range_t& frame : block.frames)
                if (frame.size < 0 || frame.position < 0 || frame.position > INT64_MAX - frame.size) std::abort();
            if (block.additionalSize < 0) std::abort();
        }
    }
    ebml_element_release(segment);
    return 0;
}
