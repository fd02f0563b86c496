#include "Core/Source/HierarchyAndObjects/HierarchyFileCheck.h"

#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/RTTI/Serialization/ChunkTypes.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstring>

namespace zk {
namespace HierarchyCheck {
namespace {

// The smallest chunk: a header byte and a two-byte size.
constexpr uint32_t kCheckMinChunkBytes = 3;
// The hierarchy chunk, an object's chunk and its field chunk stay open above
// each object's children in the chunk stream's stack.
constexpr uint32_t kChunksAboveChildren = 3;

// A read-only view of the same bytes, so the caller's position stays.
std::shared_ptr<IStream> ViewOf(const std::shared_ptr<IStream>& data, uint32_t from) {
    if (!data || !data->GetData() || from > data->GetSize()) return std::shared_ptr<IStream>();
    return MemoryStream::Create(data->GetData() + from, data->GetSize() - from, false, false, data->GetName());
}

class ChunkWalk {
public:
    explicit ChunkWalk(std::string& problem) : m_Problem(problem) {}

    EResult Run(const std::shared_ptr<IStream>& view) {
        // The header's third word is the stream's whole length: a stream
        // shorter than that was cut, even where its tables still parse.
        uint32_t header[3] = {};
        if (view->Read(header, sizeof header) != sizeof header || header[0] != kChunkStreamMagic)
            return Fail("no chunk stream");
        if (header[2] < kChunkStreamHeaderSize || header[2] > view->GetSize()) return Fail("chunk stream cut short");
        view->Seek(0, SeekBegin);
        if (!m_Loader.InitLoader(StreamReader::Create(view, false))) return Fail("no chunk stream");
        uint8_t version = 0;
        if (!m_Loader.BeginChunk(HierarchyBinary::kHierarchyChunk, version))
            return m_Loader.IsDamaged() ? Fail("damaged hierarchy chunk") : EResult::kForeign;
        if (version != HierarchyBinary::kVersion) return EResult::kForeign;
        uint32_t count = 0;
        if (!m_Loader.ReadDword(count)) return Fail("identity table cut short");
        if (count > m_Loader.GetBytesLeftInChunk() / HierarchyBinary::kGuidBytes)
            return Fail("identity count larger than the data");
        m_Loader.Seek(static_cast<int32_t>(count * HierarchyBinary::kGuidBytes));
        uint32_t marker = 0;
        if (!m_Loader.ReadDword(marker)) return Fail("root marker cut short");
        if (marker == HierarchyBinary::kRootMarker && !Object(1)) return EResult::kDamaged;
        return EResult::kValid;
    }

private:
    EResult Fail(std::string what) {
        m_Problem = std::move(what);
        return EResult::kDamaged;
    }
    bool Damaged(std::string what) {
        Fail(std::move(what));
        return false;
    }
    // Reads of the record's own values must stay inside the chunk.
    bool InsideChunk(uint32_t start, uint32_t left) const { return m_Loader.GetPosition() - start <= left; }

    bool Object(uint32_t depth) {
        uint8_t version = 0;
        if (!m_Loader.BeginChunk(HierarchyBinary::kObjectChunk, version))
            return !m_Loader.IsDamaged() || Damaged("damaged object chunk");
        if (version == HierarchyBinary::kVersion) {
            const uint32_t start = m_Loader.GetPosition();
            const uint32_t left = m_Loader.GetBytesLeftInChunk();
            uint32_t serial = 0;
            std::string name;
            MORL_GUID guid;
            uint8_t flags = 0;
            if (!m_Loader.ReadVarUInt(serial) || !m_Loader.ReadString(name) || !m_Loader.ReadGuid(guid) ||
                !m_Loader.ReadByte(flags) || !InsideChunk(start, left))
                return Damaged("object record cut short");
            uint8_t fieldsVersion = 0;
            if (m_Loader.BeginChunk(kChunkObject, fieldsVersion)) {
                m_Loader.EndChunk();
            } else if (m_Loader.IsDamaged()) {
                return Damaged("damaged field chunk");
            }
            uint32_t children = 0;
            if (!m_Loader.ReadVarUInt(children) || !InsideChunk(start, left)) return Damaged("child count cut short");
            if (children > m_Loader.GetBytesLeftInChunk() / kCheckMinChunkBytes)
                return Damaged("child count larger than the data");
            if (children > 0 && !IsNestingAllowed(depth + 1)) return Damaged(NestingTooDeepText("objects"));
            if (children > 0 && depth + kChunksAboveChildren > kMaxOpenChunks)
                return Damaged(StringFormat("objects nested deeper than the chunk stream's %u levels",
                                            kMaxOpenChunks - kChunksAboveChildren + 1));
            for (uint32_t i = 0; i < children; ++i)
                if (!Object(depth + 1)) return false;
        }
        m_Loader.EndChunk();
        return true;
    }

    CGameLoader m_Loader;
    std::string& m_Problem;
};

class PlainWalk {
public:
    PlainWalk(IStreamReader& reader, std::string& problem) : m_Reader(reader), m_Problem(problem) {}

    EResult Run(uint32_t end) {
        uint8_t type = 0;
        uint8_t version = 0;
        uint32_t size = 0;
        if (!Header(end, type, version, size)) return EResult::kDamaged;
        if (type != HierarchyPlain::kHierarchyRecord || version != HierarchyPlain::kVersion) return EResult::kForeign;
        const uint32_t recordEnd = Position() - HierarchyPlain::kHeaderBytes + size;
        uint32_t count = 0;
        if (!Dword(recordEnd, count)) return EResult::kDamaged;
        if (count > Left(recordEnd) / HierarchyPlain::kGuidRecordBytes) {
            Fail("identity count larger than the data");
            return EResult::kDamaged;
        }
        if (!Skip(recordEnd, count * HierarchyPlain::kGuidRecordBytes)) return EResult::kDamaged;
        uint32_t records = 0;
        if (!Dword(recordEnd, records)) return EResult::kDamaged;
        if (records > Left(recordEnd) / HierarchyPlain::kHeaderBytes) {
            Fail("record count larger than the data");
            return EResult::kDamaged;
        }
        for (uint32_t i = 0; i < records; ++i)
            if (!Object(recordEnd, 1)) return EResult::kDamaged;
        return EResult::kValid;
    }

private:
    bool Fail(std::string what) {
        m_Problem = std::move(what);
        return false;
    }
    uint32_t Position() const {
        std::shared_ptr<IStream> stream = m_Reader.GetStream();
        return stream ? stream->Tell() : 0;
    }
    uint32_t Left(uint32_t end) const {
        const uint32_t position = Position();
        return end > position ? end - position : 0;
    }
    bool Skip(uint32_t end, uint32_t count) {
        if (count > Left(end)) return Fail("record cut short");
        return m_Reader.Skip(count) == count || Fail("record cut short");
    }
    bool Dword(uint32_t end, uint32_t& value) {
        if (Left(end) < 4 || m_Reader.Read(value) != 4) return Fail("record cut short");
        return true;
    }
    // Type, version and a size that covers the header and fits its parent.
    bool Header(uint32_t end, uint8_t& type, uint8_t& version, uint32_t& size) {
        const uint32_t start = Position();
        if (Left(end) < HierarchyPlain::kHeaderBytes || m_Reader.Read(type) != 1 || m_Reader.Read(version) != 1 ||
            m_Reader.Read(size) != 4)
            return Fail("record header cut short");
        if (size < HierarchyPlain::kHeaderBytes || size > end - start) return Fail("record size outside its parent");
        return true;
    }
    bool String(uint32_t end) {
        uint32_t length = 0;
        return Dword(end, length) && Skip(end, length);
    }

    bool Object(uint32_t parentEnd, uint32_t depth) {
        const uint32_t start = Position();
        uint8_t type = 0;
        uint8_t version = 0;
        uint32_t size = 0;
        if (!Header(parentEnd, type, version, size)) return false;
        const uint32_t end = start + size;
        if (type == HierarchyPlain::kObjectRecord && version == HierarchyPlain::kVersion) {
            uint8_t fieldType = 0;
            uint8_t fieldVersion = 0;
            uint32_t fieldSize = 0;
            if (!String(end) || !String(end) || !Skip(end, HierarchyPlain::kGuidRecordBytes + 1)) return false;
            if (!Header(end, fieldType, fieldVersion, fieldSize) ||
                !Skip(end, fieldSize - HierarchyPlain::kHeaderBytes))
                return false;
            uint32_t children = 0;
            if (!Dword(end, children)) return false;
            if (children > Left(end) / HierarchyPlain::kHeaderBytes) return Fail("child count larger than the data");
            if (children > 0 && !IsNestingAllowed(depth + 1)) return Fail(NestingTooDeepText("objects"));
            for (uint32_t i = 0; i < children; ++i)
                if (!Object(end, depth + 1)) return false;
        }
        return Skip(end, Left(end));
    }

    IStreamReader& m_Reader;
    std::string& m_Problem;
};

}  // namespace

EResult CheckChunkStream(const std::shared_ptr<IStream>& data, std::string& problem) {
    std::shared_ptr<IStream> view = ViewOf(data, 0);
    if (!view) {
        problem = "no data";
        return EResult::kDamaged;
    }
    return ChunkWalk(problem).Run(view);
}

EResult CheckPlainStream(const std::shared_ptr<IStream>& data, std::string& problem) {
    std::shared_ptr<IStream> view = data ? ViewOf(data, data->Tell()) : std::shared_ptr<IStream>();
    if (!view) {
        problem = "no data";
        return EResult::kDamaged;
    }
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(view, false);
    return PlainWalk(*reader, problem).Run(view->GetSize());
}

}  // namespace HierarchyCheck
}  // namespace zk
