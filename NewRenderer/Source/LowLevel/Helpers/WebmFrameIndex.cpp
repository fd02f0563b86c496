// The WebM decoder's file side: the EBML byte source over the renderer's
// file access and the frame index built from the clusters at load.

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <cstdint>

namespace zk {

bool CWebmDecoder::MkvReader::Open(const std::string& name) {
    m_Name = name;
    auto files = CGfxFileSystem::GetInstance();
    m_Stream = files ? files->Open(name, false) : nullptr;
    return m_Stream != nullptr;
}

void CWebmDecoder::MkvReader::Close() { m_Stream.reset(); }

int64_t CWebmDecoder::MkvReader::Size() const { return m_Stream ? int64_t(m_Stream->GetSize()) : 0; }

int CWebmDecoder::MkvReader::read(int64_t position, void* buffer, uint32_t length) {
    if (!m_Stream) return -2;
    // Positions are 32-bit in the file layer: a larger one would wrap onto
    // other data, so it is refused.
    if (position < 0 || position > int64_t(UINT32_MAX) || position + int64_t(length) > Size()) return -2;
    if (!m_Stream->Seek(uint32_t(position))) return -2;
    return m_Stream->Read(buffer, length) == length ? 0 : -2;
}

int CWebmDecoder::BuildIndex(MkvReader& reader, ebml_reader_t* owner, mkv_track_t& track,
                             std::vector<SFrameRecord>& index) {
    index.clear();
    std::unique_ptr<ebml_reader_t> parser =
        owner ? ebml_reader_create_companion(&reader, owner) : ebml_reader_create(&reader);
    int code = ebml_reader_open(parser.get());
    if (code != 0) return code;
    ebml_element_t* segment = ebml_element_find_child(ebml_reader_root(parser.get()), ebml_id::kSegment, code);
    if (!segment) return code != 0 ? code : kEbmlNoVideoTrack;
    mkv_segment_info_t info;
    if (int result = mkv_parse_segment_info(segment, info); result != 0) return result;
    const uint64_t scale = info.TimecodeScale == 0 ? 1 : info.TimecodeScale;

    bool found = false;
    if (ebml_element_t* tracks = ebml_element_find_child(segment, ebml_id::kTracks, code)) {
        for (ebml_element_t* entry = ebml_element_find_child(tracks, ebml_id::kTrackEntry, code); entry && !found;
             entry = ebml_element_next_same(entry, code)) {
            mkv_track_t candidate;
            if (mkv_parse_track(entry, candidate) == 0 && candidate.TrackType == 1) {
                track = candidate;
                found = true;
            }
        }
    }
    if (!found) return kEbmlNoVideoTrack;
    index.reserve(1024);

    const int64_t fileSize = reader.Size();
    auto inFile = [fileSize](int64_t position, int64_t size) {
        return position >= 0 && size >= 0 && size <= kMaxFrameBytes && position <= fileSize - size;
    };
    for (ebml_element_t* cluster = ebml_element_find_child(segment, ebml_id::kCluster, code); cluster;
         cluster = ebml_element_next_same(cluster, code)) {
        mkv_cluster_t parsed;
        if (int result = mkv_parse_cluster(cluster, parsed); result != 0) return result;
        for (mkv_block_t& block : parsed.blocks) {
            if (block.trackNumber != track.TrackNumber) continue;
            for (const mkv_frame_range_t& frame : block.frames) {
                if (!inFile(frame.position, frame.size)) {
                    RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::BuildIndex",
                                "Frame of %lld bytes at %lld lies beyond the file %s", (long long)frame.size,
                                (long long)frame.position, reader.Name().c_str());
                    return kEbmlBadSize;
                }
            }
            if (block.additionalSize != 0 && !inFile(block.additionalPosition, block.additionalSize)) {
                RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::BuildIndex", "Block addition beyond the file %s",
                            reader.Name().c_str());
                return kEbmlBadSize;
            }
            SFrameRecord record;
            // Cluster times before a negative block offset clamp at 0.
            const int64_t ticks = int64_t(parsed.Timecode) + block.timecode;
            record.time = uint64_t(ticks < 0 ? 0 : ticks) * scale;
            record.track = int64_t(block.trackNumber);
            record.blockTimecode = block.timecode;
            record.frames = std::move(block.frames);
            record.additionPosition = block.additionalPosition;
            record.additionSize = block.additionalSize;
            index.push_back(std::move(record));
        }
    }
    ebml_element_release(segment);
    return 0;
}

}  // namespace zk
