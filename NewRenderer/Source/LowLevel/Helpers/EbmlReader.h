#pragma once
// A lazy reader of EBML documents (WebM and Matroska movie files) straight
// from a random-access byte source, with parsers for the few Matroska
// elements movie playback needs. No codec data is decoded: frames are
// reported as (position, size) ranges of the file.
//
// Every operation reports an integer code: 0 on success (also when there is
// no such element), or one of the negative codes below. Hostile files never
// make the reader touch memory outside what it allocated: sizes are checked
// against the enclosing element before they become ranges or allocations.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {

enum EEbmlCode : int {
    kEbmlOk = 0,
    kEbmlBadId = -1,         // element ID does not fit in 31 bits
    kEbmlReadError = -2,     // read outside an element, or the source failed
    kEbmlNoVideoTrack = -3,  // used by the movie decoder
    kEbmlBadSize = -5,       // unsupported value size, or an element past its parent
    kEbmlIdTooLong = -6,     // ID longer than EBMLMaxIDLength
    kEbmlSizeTooLong = -7,   // size field longer than EBMLMaxSizeLength
    kEbmlBadTrack = -10,     // track entry without number, UID, type or codec
    kEbmlBadVideo = -11,     // video settings without a picture size
};

constexpr int64_t kEbmlUnboundedEnd = INT64_MAX;

// The byte source: fills exactly `length` bytes at `position`, returns 0, or
// a negative code.
class ebml_stream_t {
public:
    virtual ~ebml_stream_t() = default;
    virtual int read(int64_t position, void* buffer, uint32_t length) = 0;
    // The `length` bytes at `position` where the source holds them in
    // memory, valid until its next call; null where it does not (the
    // reader then reads them). Walking a cluster looks at its blocks this
    // way without copying them.
    virtual const uint8_t* view(int64_t position, uint32_t length) {
        (void)position;
        (void)length;
        return nullptr;
    }
};

struct ebml_header_t {
    uint64_t EBMLVersion = 1;
    uint64_t EBMLReadVersion = 1;
    uint64_t EBMLMaxIDLength = 4;
    uint64_t EBMLMaxSizeLength = 8;
    std::string DocType = "matroska";
    uint64_t DocTypeVersion = 1;
    uint64_t DocTypeReadVersion = 1;
};

struct ebml_reader_t;

struct ebml_element_t {
    ebml_reader_t* document = nullptr;
    ebml_element_t* parent = nullptr;
    uint32_t id = 0;
    int64_t dataStart = 0;
    int64_t dataEnd = 0;
    int64_t size = 0;  // -1 when unknown
    uint64_t headerLength = 0;
    ebml_element_t* firstChild = nullptr;
    ebml_element_t* nextSibling = nullptr;
};

// Fixed-size element records in 57,344-byte blocks, recycled through a free
// list; blocks go back to the system only when the pool is destroyed.
class ebml_pool_t {
public:
    static constexpr size_t kBlockSize = 57344;

    ebml_pool_t() = default;
    ebml_pool_t(const ebml_pool_t&) = delete;
    ebml_pool_t& operator=(const ebml_pool_t&) = delete;
    ~ebml_pool_t();

    ebml_element_t* Take();
    void Give(ebml_element_t* element);

    size_t LiveCount() const { return m_Live; }
    size_t PeakCount() const { return m_Peak; }
    size_t BlockCount() const;

private:
    struct Block {
        Block* previous;
    };
    struct FreeRecord {
        FreeRecord* next;
    };

    Block* m_Newest = nullptr;
    uint8_t* m_Bump = nullptr;
    uint8_t* m_Limit = nullptr;
    FreeRecord* m_Free = nullptr;
    size_t m_Live = 0;
    size_t m_Peak = 0;
};

struct ebml_reader_t {
    ebml_reader_t(ebml_stream_t* source, ebml_pool_t* sharedPool);
    ebml_reader_t(const ebml_reader_t&) = delete;
    ebml_reader_t& operator=(const ebml_reader_t&) = delete;
    ~ebml_reader_t();

    ebml_stream_t* stream = nullptr;
    ebml_pool_t* pool = nullptr;
    int status = kEbmlOk;
    ebml_header_t header;
    ebml_element_t root;
    bool ownsPool = false;
};

// A read position inside an element. Bytes are read a few at a time: the
// cursor keeps the last bytes it read from the stream (by their position
// in the file, so they stay right whatever the position does), and reading
// an element header or a block's head takes one call of the stream.
struct ebml_cursor_t {
    static constexpr int kCacheBytes = 16;

    ebml_stream_t* stream = nullptr;
    const ebml_element_t* element = nullptr;
    int64_t position = 0;
    int64_t cacheStart = 0;
    int cacheLength = 0;
    uint8_t cache[kCacheBytes];  // valid for cacheLength bytes
};

// A cursor at the start of the element's data.
ebml_cursor_t ebml_cursor_at(const ebml_element_t* element);

// Readers. A companion shares `other`'s pool and must be destroyed first.
std::unique_ptr<ebml_reader_t> ebml_reader_create(ebml_stream_t* stream);
std::unique_ptr<ebml_reader_t> ebml_reader_create_companion(ebml_stream_t* stream, ebml_reader_t* other);
void ebml_reader_close(ebml_reader_t* reader);
int ebml_reader_open(ebml_reader_t* reader);
ebml_element_t* ebml_reader_root(ebml_reader_t* reader);

// Tree navigation; each sets the document's status to the code it reports.
ebml_element_t* ebml_element_first_child(ebml_element_t* element, int& code);
ebml_element_t* ebml_element_next(ebml_element_t* element, int& code);
ebml_element_t* ebml_element_find_child(ebml_element_t* element, uint32_t id, int& code);
ebml_element_t* ebml_element_next_same(ebml_element_t* element, int& code);
// The element whose header starts at `position` inside `parent`, read as
// ebml_element_next reads a sibling but not linked into the parent's list:
// the caller releases it.
ebml_element_t* ebml_element_at(ebml_element_t* parent, int64_t position, int& code);
void ebml_element_release(ebml_element_t* element);

// Walks the children of `element` in order, handing each to `handle` and
// releasing it (with what was read below it) before the next, so that a
// walk over any number of elements keeps none of them. `handle` returns a
// code, non-zero ending the walk with it, and sets `stop` to end it early.
// A read error while looking for the next child ends the walk with that code
// unless `errorEndsQuietly`.
using ebml_child_handler = std::function<int(ebml_element_t* child, bool& stop)>;
int ebml_walk_children(ebml_element_t* element, bool errorEndsQuietly, const ebml_child_handler& handle);

// Values, read at the cursor; sizes are the element's size.
int ebml_read_vint(ebml_cursor_t& cursor, bool stripMarker, uint64_t& value, int& length);
int ebml_read_uint(ebml_cursor_t& cursor, int64_t size, uint64_t& value);
int ebml_read_float(ebml_cursor_t& cursor, int64_t size, double& value);
int ebml_read_string(ebml_cursor_t& cursor, int64_t size, std::string& value);
int ebml_read_uid(ebml_cursor_t& cursor, uint8_t (&value)[16]);

// Strings longer than this are refused (no movie needs longer texts).
constexpr int64_t kEbmlMaxStringSize = 1 << 20;

// Matroska records.
struct mkv_segment_info_t {
    uint8_t SegmentUID[16] = {};
    std::string SegmentFilename;
    uint8_t PrevUID[16] = {};
    std::string PrevFilename;
    uint8_t NextUID[16] = {};
    std::string NextFilename;
    uint64_t TimecodeScale = 1000000;
    double Duration = 0.0;
    std::string Title;
    std::string MuxingApp;
    std::string WritingApp;
    uint64_t DateUTC = 0;
};

struct mkv_video_t {
    uint64_t PixelWidth = 0;
    uint64_t PixelHeight = 0;
    uint64_t AlphaMode = 0;
};

struct mkv_track_t {
    uint64_t TrackNumber = 0;
    uint64_t TrackUID = 0;
    uint32_t TrackType = 0;
    std::string Name;
    std::string Language = "eng";
    std::string CodecID;
    bool FlagEnabled = true;
    bool FlagDefault = true;
    uint64_t DefaultDuration = 0;
    mkv_video_t video;
};

struct mkv_frame_range_t {
    int64_t position = 0;
    int64_t size = 0;
};

struct mkv_block_t {
    uint64_t trackNumber = 0;
    int16_t timecode = 0;  // the 16 stored bits, relative to the cluster
    std::vector<mkv_frame_range_t> frames;
    int64_t additionalPosition = 0;
    int64_t additionalSize = 0;
};

struct mkv_cluster_t {
    uint64_t Timecode = 0;
    uint64_t Position = 0;
    std::vector<mkv_block_t> blocks;
};

namespace ebml_id {
constexpr uint32_t kEbmlHeader = 0x1A45DFA3;
constexpr uint32_t kSegment = 0x18538067;
constexpr uint32_t kInfo = 0x1549A966;
constexpr uint32_t kTracks = 0x1654AE6B;
constexpr uint32_t kTrackEntry = 0xAE;
constexpr uint32_t kVideo = 0xE0;
constexpr uint32_t kCluster = 0x1F43B675;
constexpr uint32_t kTimecode = 0xE7;
constexpr uint32_t kPosition = 0xA7;
constexpr uint32_t kSimpleBlock = 0xA3;
constexpr uint32_t kBlockGroup = 0xA0;
constexpr uint32_t kBlock = 0xA1;
constexpr uint32_t kBlockAdditions = 0x75A1;
constexpr uint32_t kBlockMore = 0xA6;
constexpr uint32_t kBlockAddID = 0xEE;
constexpr uint32_t kBlockAdditional = 0xA5;
}  // namespace ebml_id

int ebml_parse_header(ebml_element_t* element, ebml_header_t& header);
int mkv_parse_segment_info(ebml_element_t* segment, mkv_segment_info_t& info);
int mkv_parse_track(ebml_element_t* entry, mkv_track_t& track);
int mkv_parse_video(ebml_element_t* video, mkv_video_t& settings);
// The cluster's Timecode, Position and blocks in file order; a block that
// cannot be read ends the walk with its code and is not listed.
int mkv_parse_cluster(ebml_element_t* cluster, mkv_cluster_t& result);
// The cluster's blocks one at a time, as mkv_parse_cluster reads them, into
// one record reused from block to block (its frame list keeps its room), so
// that a cluster of any number of blocks takes no memory per block. `result`
// gets the Timecode and Position met so far and no blocks; a non-zero code
// from `handle` ends the walk with it.
int mkv_walk_cluster(ebml_element_t* cluster, mkv_cluster_t& result, const std::function<int(mkv_block_t&)>& handle);
int mkv_parse_block(ebml_element_t* block, mkv_block_t& result);

}  // namespace zk
