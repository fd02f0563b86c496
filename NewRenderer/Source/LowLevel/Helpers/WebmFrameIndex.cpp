// The WebM decoder's file side: the EBML byte source over the renderer's
// file access and the frame index built from the clusters at load.

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zk {

bool CWebmDecoder::MkvReader::Open(const std::string& name) {
    m_Name = name;
    auto files = CGfxFileSystem::GetInstance();
    m_Stream = files ? files->Open(name, false) : nullptr;
    m_Size = m_Stream ? int64_t(m_Stream->GetSize()) : 0;
    m_Window.clear();
    m_WindowStart = 0;
    return m_Stream != nullptr;
}

void CWebmDecoder::MkvReader::Close() {
    m_Stream.reset();
    m_Size = 0;
    m_Window.clear();
    m_Window.shrink_to_fit();
}

bool CWebmDecoder::MkvReader::ReadFile(int64_t position, void* buffer, uint32_t length) {
    ++m_FileReads;
    return m_Stream->Seek(uint32_t(position)) && m_Stream->Read(buffer, length) == length;
}

const uint8_t* CWebmDecoder::MkvReader::view(int64_t position, uint32_t length) {
    // Positions are 32-bit in the file layer: a larger one would wrap onto
    // other data, so it is refused.
    if (!m_Stream || position < 0 || position > int64_t(UINT32_MAX) || length > kWindowBytes / 2 ||
        position + int64_t(length) > m_Size)
        return nullptr;
    if (position < m_WindowStart || position + int64_t(length) > m_WindowStart + int64_t(m_Window.size())) {
        // The window moves to the range, holding what follows it.
        const uint32_t fill = uint32_t(std::min<int64_t>(kWindowBytes, m_Size - position));
        m_Window.resize(fill);
        m_WindowStart = position;
        if (!ReadFile(position, m_Window.data(), fill)) {
            m_Window.clear();
            return nullptr;
        }
    }
    return m_Window.data() + (position - m_WindowStart);
}

int CWebmDecoder::MkvReader::read(int64_t position, void* buffer, uint32_t length) {
    if (!m_Stream || position < 0 || position > int64_t(UINT32_MAX) || position + int64_t(length) > m_Size) return -2;
    if (length > kWindowBytes / 2) return ReadFile(position, buffer, length) ? 0 : -2;
    const uint8_t* bytes = view(position, length);
    if (!bytes) return -2;
    if (length) std::memcpy(buffer, bytes, length);
    return 0;
}

namespace {

// The first video track of the segment's Tracks, read without keeping the
// elements walked over.
bool FindVideoTrack(ebml_element_t* segment, mkv_track_t& track) {
    bool found = false;
    ebml_walk_children(segment, true, [&](ebml_element_t* child, bool& stop) {
        if (child->id != ebml_id::kTracks) return int(kEbmlOk);
        stop = true;
        ebml_walk_children(child, true, [&](ebml_element_t* entry, bool& last) {
            mkv_track_t candidate;
            if (entry->id == ebml_id::kTrackEntry && mkv_parse_track(entry, candidate) == 0 &&
                candidate.TrackType == 1) {
                track = candidate;
                found = last = true;
            }
            return int(kEbmlOk);
        });
        return int(kEbmlOk);
    });
    return found;
}

}  // namespace

int CWebmDecoder::BuildIndex(MkvReader& reader, ebml_reader_t* owner, mkv_track_t& track, SFrameIndex& index) {
    index.Clear();
    std::unique_ptr<ebml_reader_t> parser =
        owner ? ebml_reader_create_companion(&reader, owner) : ebml_reader_create(&reader);
    int code = ebml_reader_open(parser.get());
    if (code != 0) return code;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(parser.get()), ebml_id::kSegment, code);
    if (!segment) return code != 0 ? code : kEbmlNoVideoTrack;
    mkv_segment_info_t info;
    if (int result = mkv_parse_segment_info(segment, info); result != 0) return result;
    const uint64_t scale = info.TimecodeScale == 0 ? 1 : info.TimecodeScale;
    if (!FindVideoTrack(segment, track)) return kEbmlNoVideoTrack;

    const int64_t fileSize = reader.Size();
    auto inFile = [fileSize](int64_t position, int64_t size) {
        return position >= 0 && size >= 0 && size <= kMaxFrameBytes && position <= fileSize - size;
    };
    // A block's time counts from its cluster's Timecode, which may come
    // after the blocks: the cluster's records take their times at its end.
    std::vector<int16_t> clusterTicks;
    auto indexBlock = [&](mkv_block_t& block) -> int {
        if (block.trackNumber != track.TrackNumber) return kEbmlOk;
        for (const mkv_frame_range_t& frame : block.frames) {
            if (inFile(frame.position, frame.size)) continue;
            RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::BuildIndex",
                        "Frame of %lld bytes at %lld lies beyond the file %s", (long long)frame.size,
                        (long long)frame.position, reader.Name().c_str());
            return kEbmlBadSize;
        }
        if (block.additionalSize != 0 && !inFile(block.additionalPosition, block.additionalSize)) {
            RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::BuildIndex", "Block addition beyond the file %s",
                        reader.Name().c_str());
            return kEbmlBadSize;
        }
        SFrameRecord record;
        record.first = {uint32_t(block.frames[0].position), uint32_t(block.frames[0].size)};
        record.addition = {uint32_t(block.additionalPosition), uint32_t(block.additionalSize)};
        record.lacedStart = uint32_t(index.laced.size());
        record.lacedCount = uint32_t(block.frames.size() - 1);
        for (size_t k = 1; k < block.frames.size(); ++k)
            index.laced.push_back({uint32_t(block.frames[k].position), uint32_t(block.frames[k].size)});
        index.records.push_back(record);
        clusterTicks.push_back(block.timecode);
        return kEbmlOk;
    };
    const int walked = ebml_walk_children(segment, true, [&](ebml_element_t* child, bool&) {
        if (child->id != ebml_id::kCluster) return int(kEbmlOk);
        mkv_cluster_t cluster;
        clusterTicks.clear();
        const int result = mkv_walk_cluster(child, cluster, indexBlock);
        const size_t first = index.records.size() - clusterTicks.size();
        for (size_t k = 0; k < clusterTicks.size(); ++k) {
            // Cluster times before a negative block offset clamp at 0.
            const int64_t ticks = int64_t(cluster.Timecode) + clusterTicks[k];
            index.records[first + k].time = uint64_t(ticks < 0 ? 0 : ticks) * scale;
        }
        return result;
    });
    ebml_element_release(segment);
    return walked;
}

}  // namespace zk
