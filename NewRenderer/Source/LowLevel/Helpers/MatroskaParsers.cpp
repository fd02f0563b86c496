// The EBML header and the Matroska elements movie playback reads: segment
// information, track entries, video settings, clusters and blocks.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"

namespace zk {

namespace {

int ReadUintOf(ebml_element_t* element, uint64_t& value) {
    ebml_cursor_t cursor = ebml_cursor_at(element);
    return ebml_read_uint(cursor, element->size, value);
}

int ReadStringOf(ebml_element_t* element, std::string& value) {
    ebml_cursor_t cursor = ebml_cursor_at(element);
    return ebml_read_string(cursor, element->size, value);
}

int ReadFloatOf(ebml_element_t* element, double& value) {
    ebml_cursor_t cursor = ebml_cursor_at(element);
    return ebml_read_float(cursor, element->size, value);
}

int ReadUidOf(ebml_element_t* element, uint8_t (&value)[16]) {
    ebml_cursor_t cursor = ebml_cursor_at(element);
    return ebml_read_uid(cursor, value);
}

int WalkChildren(ebml_element_t* element, bool errorEndsQuietly, const ebml_child_handler& handle) {
    return ebml_walk_children(element, errorEndsQuietly, handle);
}

}  // namespace

int ebml_walk_children(ebml_element_t* element, bool errorEndsQuietly, const ebml_child_handler& handle) {
    int code = kEbmlOk;
    ebml_element_t* child = ebml_element_first_child(element, code);
    while (child) {
        bool stop = false;
        const int result = handle(child, stop);
        if (result != kEbmlOk || stop) {
            ebml_element_release(child);
            return result;
        }
        ebml_element_t* next = ebml_element_next(child, code);
        ebml_element_release(child);
        child = next;
    }
    if (code != kEbmlOk && errorEndsQuietly) return kEbmlOk;
    return code;
}

int ebml_reader_open(ebml_reader_t* reader) {
    if (!reader) return kEbmlReadError;
    int code = kEbmlOk;
    ebml_element_t* header = ebml_element_find_child(&reader->root, ebml_id::kEbmlHeader, code);
    if (!header) {
        reader->status = kEbmlOk;
        return kEbmlOk;
    }
    ebml_header_t fresh;
    const int result = ebml_parse_header(header, fresh);
    if (result != kEbmlOk) {
        reader->status = result;
        return result;
    }
    reader->header = std::move(fresh);
    return kEbmlOk;
}

int ebml_parse_header(ebml_element_t* element, ebml_header_t& header) {
    return WalkChildren(element, false, [&](ebml_element_t* child, bool&) {
        switch (child->id) {
            case 0x4286:
                return ReadUintOf(child, header.EBMLVersion);
            case 0x42F7:
                return ReadUintOf(child, header.EBMLReadVersion);
            case 0x42F2:
                return ReadUintOf(child, header.EBMLMaxIDLength);
            case 0x42F3:
                return ReadUintOf(child, header.EBMLMaxSizeLength);
            case 0x4282:
                return ReadStringOf(child, header.DocType);
            case 0x4287:
                return ReadUintOf(child, header.DocTypeVersion);
            case 0x4285:
                return ReadUintOf(child, header.DocTypeReadVersion);
            default:
                return int(kEbmlOk);
        }
    });
}

namespace {

int ParseInfoChild(ebml_element_t* child, mkv_segment_info_t& info) {
    switch (child->id) {
        case 0x2AD7B1:
            return ReadUintOf(child, info.TimecodeScale);
        case 0x4489:
            return ReadFloatOf(child, info.Duration);
        case 0x4461:
            return ReadUintOf(child, info.DateUTC);
        case 0x7BA9:
            return ReadStringOf(child, info.Title);
        case 0x4D80:
            return ReadStringOf(child, info.MuxingApp);
        case 0x5741:
            return ReadStringOf(child, info.WritingApp);
        case 0x73A4:
            return ReadUidOf(child, info.SegmentUID);
        case 0x7384:
            return ReadStringOf(child, info.SegmentFilename);
        case 0x3CB923:
            return ReadUidOf(child, info.PrevUID);
        case 0x3C83AB:
            return ReadStringOf(child, info.PrevFilename);
        case 0x3EB923:
            return ReadUidOf(child, info.NextUID);
        case 0x3E83BB:
            return ReadStringOf(child, info.NextFilename);
        default:
            return int(kEbmlOk);
    }
}

}  // namespace

int mkv_parse_segment_info(ebml_element_t* segment, mkv_segment_info_t& info) {
    return WalkChildren(segment, false, [&](ebml_element_t* child, bool& stop) {
        if (child->id == ebml_id::kCluster) {
            stop = true;
        } else if (child->id == ebml_id::kInfo) {
            // An error inside the Info keeps what was read so far.
            WalkChildren(child, true, [&](ebml_element_t* entry, bool&) { return ParseInfoChild(entry, info); });
            stop = true;
        }
        return int(kEbmlOk);
    });
}

int mkv_parse_video(ebml_element_t* video, mkv_video_t& settings) {
    const int code = WalkChildren(video, false, [&](ebml_element_t* child, bool&) {
        switch (child->id) {
            case 0xB0:
                return ReadUintOf(child, settings.PixelWidth);
            case 0xBA:
                return ReadUintOf(child, settings.PixelHeight);
            case 0x53C0:
                return ReadUintOf(child, settings.AlphaMode);
            default:
                return int(kEbmlOk);
        }
    });
    if (code != kEbmlOk) return code;
    return settings.PixelWidth != 0 && settings.PixelHeight != 0 ? kEbmlOk : kEbmlBadVideo;
}

int mkv_parse_track(ebml_element_t* entry, mkv_track_t& track) {
    const int code = WalkChildren(entry, false, [&](ebml_element_t* child, bool&) {
        uint64_t value = 0;
        int result = kEbmlOk;
        switch (child->id) {
            case 0xD7:
                return ReadUintOf(child, track.TrackNumber);
            case 0x73C5:
                return ReadUintOf(child, track.TrackUID);
            case 0x83:
                result = ReadUintOf(child, value);
                if (result == kEbmlOk) track.TrackType = uint32_t(value);
                return result;
            case 0xB9:
                result = ReadUintOf(child, value);
                if (result == kEbmlOk) track.FlagEnabled = value != 0;
                return result;
            case 0x88:
                result = ReadUintOf(child, value);
                if (result == kEbmlOk) track.FlagDefault = value != 0;
                return result;
            case 0x23E383:
                return ReadUintOf(child, track.DefaultDuration);
            case 0x536E:
                return ReadStringOf(child, track.Name);
            case 0x22B59C:
                return ReadStringOf(child, track.Language);
            case 0x86:
                return ReadStringOf(child, track.CodecID);
            case ebml_id::kVideo:
                return mkv_parse_video(child, track.video);
            default:
                return int(kEbmlOk);
        }
    });
    if (code != kEbmlOk) return code;
    const bool valid = track.TrackNumber != 0 && track.TrackUID != 0 && track.TrackType >= 1 &&
                       track.TrackType <= 254 && !track.CodecID.empty();
    return valid ? kEbmlOk : kEbmlBadTrack;
}

namespace {

// The block additions of a group: the data of the last BlockMore whose
// BlockAddID is 1 (the alpha layer).
int ParseAdditions(ebml_element_t* additions, mkv_block_t& block) {
    int code = kEbmlOk;
    ebml_element_t* more = ebml_element_find_child(additions, ebml_id::kBlockMore, code);
    if (!more) return code;
    for (; more; more = ebml_element_next_same(more, code)) {
        uint64_t addId = 0;
        ebml_element_t* additional = nullptr;
        ebml_element_t* child = ebml_element_first_child(more, code);
        for (; child; child = ebml_element_next(child, code)) {
            if (child->id == ebml_id::kBlockAddID) {
                if (int result = ReadUintOf(child, addId); result != kEbmlOk) return result;
            } else if (child->id == ebml_id::kBlockAdditional && !additional) {
                additional = child;
            }
        }
        if (code != kEbmlOk) return code;
        // A known, bounded size only: the range becomes a read of the caller.
        if (addId == 1 && additional && additional->size >= 0) {
            block.additionalPosition = additional->dataStart;
            block.additionalSize = additional->size;
        }
    }
    return code;
}

// The group's Block and its addition into `target`.
int ParseGroupBlock(ebml_element_t* group, ebml_element_t* block, mkv_block_t& target) {
    if (int parsed = mkv_parse_block(block, target); parsed != kEbmlOk) return parsed;
    int code = kEbmlOk;
    ebml_element_t* additions = ebml_element_find_child(group, ebml_id::kBlockAdditions, code);
    if (code != kEbmlOk) return code;
    return additions ? ParseAdditions(additions, target) : kEbmlOk;
}

int ParseBlockGroup(ebml_element_t* group, mkv_cluster_t& result) {
    int code = kEbmlOk;
    ebml_element_t* block = ebml_element_find_child(group, ebml_id::kBlock, code);
    if (code != kEbmlOk) return code;
    // A group without a block is skipped.
    if (!block) return kEbmlOk;
    result.blocks.emplace_back();
    const int parsed = ParseGroupBlock(group, block, result.blocks.back());
    if (parsed != kEbmlOk) result.blocks.pop_back();
    return parsed;
}

// A record made ready for the next block, its frame list's room kept.
void ResetBlock(mkv_block_t& block) {
    block.trackNumber = 0;
    block.timecode = 0;
    block.frames.clear();
    block.additionalPosition = 0;
    block.additionalSize = 0;
}

}  // namespace

int mkv_parse_cluster(ebml_element_t* cluster, mkv_cluster_t& result) {
    result.blocks.clear();
    result.blocks.reserve(64);
    return WalkChildren(cluster, true, [&](ebml_element_t* child, bool&) {
        switch (child->id) {
            case ebml_id::kTimecode:
                return ReadUintOf(child, result.Timecode);
            case ebml_id::kPosition:
                return ReadUintOf(child, result.Position);
            case ebml_id::kSimpleBlock: {
                result.blocks.emplace_back();
                const int parsed = mkv_parse_block(child, result.blocks.back());
                if (parsed != kEbmlOk) result.blocks.pop_back();
                return parsed;
            }
            case ebml_id::kBlockGroup:
                return ParseBlockGroup(child, result);
            default:
                return int(kEbmlOk);
        }
    });
}

namespace {

int LeadingBits(uint8_t first) {
    int length = 1;
    for (uint8_t mask = 0x80; !(first & mask); mask >>= 1) ++length;
    return length;
}

// An element header in `available` bytes of memory, read by the reader's
// rules. False wherever those rules do more than read bytes (a cut-off
// header, an ID or size the reader refuses, an unknown size): the reader
// itself then reads the element.
bool ViewHeader(const uint8_t* bytes, int64_t available, const ebml_header_t& rules, uint32_t& id, int64_t& dataStart,
                int64_t& size) {
    if (available < 2 || bytes[0] == 0) return false;
    const int idLength = LeadingBits(bytes[0]);
    if (idLength > 4 || uint64_t(idLength) > rules.EBMLMaxIDLength || available < idLength + 1) return false;
    id = 0;
    for (int i = 0; i < idLength; ++i) id = (id << 8) | bytes[i];
    const uint8_t first = bytes[idLength];
    if (id >= 0x7FFFFFFFu || first == 0) return false;
    const int sizeLength = LeadingBits(first);
    if (uint64_t(sizeLength) > rules.EBMLMaxSizeLength || available < idLength + sizeLength) return false;
    uint64_t value = first & (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) value = (value << 8) | bytes[idLength + i];
    if (value == (uint64_t(1) << (7 * sizeLength)) - 1) return false;
    dataStart += idLength + sizeLength;
    size = int64_t(value);
    return true;
}

// A SimpleBlock without lacing whose head lies whole inside it, as
// mkv_parse_block reads it; false for any other (mkv_parse_block reads it).
bool ViewSimpleBlock(ebml_stream_t& stream, int64_t dataStart, int64_t size, mkv_block_t& block) {
    if (size < 4) return false;
    const uint8_t* head = stream.view(dataStart, uint32_t(size < 12 ? size : 12));
    if (!head || head[0] == 0) return false;
    const int trackLength = LeadingBits(head[0]);
    if (trackLength + 3 > size) return false;
    uint64_t track = head[0] & (0xFFu >> trackLength);
    for (int i = 1; i < trackLength; ++i) track = (track << 8) | head[i];
    const uint8_t flags = head[trackLength + 2];
    if ((flags >> 1) & 3) return false;
    block.trackNumber = track;
    block.timecode = int16_t(uint16_t(head[trackLength] << 8 | head[trackLength + 1]));
    const int64_t frameStart = dataStart + trackLength + 3;
    block.frames.push_back({frameStart, dataStart + size - frameStart});
    return true;
}

using BlockHandler = std::function<int(mkv_block_t&)>;
using ChildHandler = std::function<int(ebml_element_t*)>;

// The walk of a cluster of known size that reads its SimpleBlocks straight
// from the stream's memory, and every other child (or a block it cannot
// view) through the reader, with the walk's rules: a child that cannot be
// read or runs past the cluster ends the walk quietly, a handler's code ends
// it with that code.
int WalkViewedCluster(ebml_element_t* cluster, mkv_block_t& block, const ChildHandler& other,
                      const BlockHandler& handle) {
    ebml_stream_t& stream = *cluster->document->stream;
    const ebml_header_t& rules = cluster->document->header;
    const int64_t end = cluster->dataEnd;
    for (int64_t position = cluster->dataStart; position < end;) {
        const int64_t available = end - position < 12 ? end - position : 12;
        const uint8_t* bytes = stream.view(position, uint32_t(available));
        uint32_t id = 0;
        int64_t dataStart = position, size = 0;
        if (bytes && ViewHeader(bytes, available, rules, id, dataStart, size) && id == ebml_id::kSimpleBlock &&
            size <= end - dataStart) {
            ResetBlock(block);
            if (ViewSimpleBlock(stream, dataStart, size, block)) {
                if (const int code = handle(block); code != kEbmlOk) return code;
                position = dataStart + size;
                continue;
            }
        }
        int code = kEbmlOk;
        ebml_element_t* child = ebml_element_at(cluster, position, code);
        if (!child) return kEbmlOk;
        const int result = other(child);
        const bool last = child->size < 0 || child->dataEnd > end;
        position = child->dataEnd;
        ebml_element_release(child);
        if (result != kEbmlOk || last) return result;
    }
    return kEbmlOk;
}

}  // namespace

int mkv_walk_cluster(ebml_element_t* cluster, mkv_cluster_t& result, const std::function<int(mkv_block_t&)>& handle) {
    result.blocks.clear();
    mkv_block_t block;
    const ChildHandler child = [&](ebml_element_t* element) {
        int code = kEbmlOk;
        switch (element->id) {
            case ebml_id::kTimecode:
                return ReadUintOf(element, result.Timecode);
            case ebml_id::kPosition:
                return ReadUintOf(element, result.Position);
            case ebml_id::kSimpleBlock:
                ResetBlock(block);
                code = mkv_parse_block(element, block);
                return code != kEbmlOk ? code : handle(block);
            case ebml_id::kBlockGroup: {
                ebml_element_t* inner = ebml_element_find_child(element, ebml_id::kBlock, code);
                if (code != kEbmlOk || !inner) return code;
                ResetBlock(block);
                code = ParseGroupBlock(element, inner, block);
                return code != kEbmlOk ? code : handle(block);
            }
            default:
                return int(kEbmlOk);
        }
    };
    // Blocks are looked at in place when the stream can show them and the
    // cluster's end is known; the reader's own walk otherwise.
    const bool viewed = cluster && cluster->document && cluster->document->stream && cluster->size > 0 &&
                        !cluster->firstChild && cluster->document->stream->view(cluster->dataStart, 1);
    if (viewed) return WalkViewedCluster(cluster, block, child, handle);
    return WalkChildren(cluster, true, [&](ebml_element_t* element, bool&) { return child(element); });
}

namespace {

int ReadLaceByte(ebml_cursor_t& cursor, uint64_t& value) { return ebml_read_uint(cursor, 1, value); }

}  // namespace

int mkv_parse_block(ebml_element_t* block, mkv_block_t& result) {
    // Frames run to the element's end: an unbounded block has no frames.
    if (!block || block->size < 0) return kEbmlBadSize;
    ebml_cursor_t cursor = ebml_cursor_at(block);
    uint64_t value = 0;
    int length = 0;
    if (int code = ebml_read_vint(cursor, true, value, length); code != kEbmlOk) return code;
    if (length > 8) return kEbmlBadSize;
    result.trackNumber = value;
    if (int code = ebml_read_uint(cursor, 2, value); code != kEbmlOk) return code;
    result.timecode = int16_t(uint16_t(value));
    uint64_t flags = 0;
    if (int code = ebml_read_uint(cursor, 1, flags); code != kEbmlOk) return code;
    const int lacing = int((flags >> 1) & 3);
    result.frames.clear();

    if (lacing == 0) {
        result.frames.push_back({cursor.position, block->dataEnd - cursor.position});
        return kEbmlOk;
    }
    uint64_t countByte = 0;
    if (int code = ReadLaceByte(cursor, countByte); code != kEbmlOk) return code;
    const int count = int(countByte) + 1;
    std::vector<int64_t> sizes;
    sizes.reserve(size_t(count));
    if (lacing == 1) {
        for (int i = 0; i + 1 < count; ++i) {
            int64_t size = 0;
            uint64_t byte = 255;
            while (byte == 255) {
                if (int code = ReadLaceByte(cursor, byte); code != kEbmlOk) return code;
                // At the block's end bytes read as 0, which ends the run.
                size += int64_t(byte);
            }
            sizes.push_back(size);
        }
    } else if (lacing == 3) {
        int64_t size = 0;
        for (int i = 0; i + 1 < count; ++i) {
            if (int code = ebml_read_vint(cursor, true, value, length); code != kEbmlOk) return code;
            if (length > 8) return kEbmlBadSize;
            if (i == 0) {
                if (value > uint64_t(block->size)) return kEbmlBadSize;
                size = int64_t(value);
            } else {
                const int64_t bias = (int64_t(1) << (7 * length - 1)) - 1;
                size += int64_t(value) - bias;
            }
            if (size < 0 || size > block->size) return kEbmlBadSize;
            sizes.push_back(size);
        }
    }
    const int64_t remaining = block->dataEnd - cursor.position;
    if (lacing == 2) {
        const int64_t each = remaining / count;
        for (int i = 0; i < count; ++i) sizes.push_back(each);
    } else {
        int64_t used = 0;
        for (int64_t size : sizes) used += size;
        if (used > remaining) return kEbmlBadSize;
        sizes.push_back(remaining - used);
    }
    int64_t position = cursor.position;
    for (int64_t size : sizes) {
        result.frames.push_back({position, size});
        position += size;
    }
    return kEbmlOk;
}

}  // namespace zk
