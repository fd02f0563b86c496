#pragma once
// A small reader of the central directory of ZIP archives (private copy
// only). It finds the end-of-central-directory record, walks the central
// directory and locates each entry's data through its local header. It never
// decompresses and never checks CRCs; callers read an entry's data through a
// window (start dataOffset, length compressedSize), behind a raw deflate
// stream when the entry is compressed.
//
// Not supported: ZIP64, multi-disk archives (refused), encryption, data
// descriptors. Entry names are returned as stored: a caller that uses one as
// a path must validate it.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZK_NS {

#if ZK_PRIVATE_COPY

// Result codes.
enum ZipResult : int {
    ZipOk = 0,
    ZipNotAnArchive = -2,  // no end record, or a record with a wrong signature
    ZipReadFailed = -3,    // the source could not be read or positioned
    ZipMultiDisk = -4,
    ZipNoIterator = -5,
};

// The byte source the reader works on.
class zip_stream {
public:
    virtual ~zip_stream() = default;
    // A new source over the same bytes, owned by the caller.
    virtual zip_stream* clone() = 0;
    virtual uint32_t read(void* buffer, uint32_t count) = 0;
    // Relative seek.
    virtual bool skip(int32_t count) = 0;
    virtual uint32_t tell() = 0;
    // Absolute seek.
    virtual bool seek(uint32_t position) = 0;
    virtual uint32_t size() = 0;
};

// A zip_stream over an IStream the caller keeps alive as long as any
// iterator made from it.
class zip_stream_istream final : public zip_stream {
public:
    explicit zip_stream_istream(IStream* stream) : m_Stream(stream) {}

    zip_stream* clone() override { return new zip_stream_istream(m_Stream); }
    uint32_t read(void* buffer, uint32_t count) override { return m_Stream->Read(buffer, count); }
    bool skip(int32_t count) override { return m_Stream->Seek(count, SeekCurrent); }
    uint32_t tell() override { return m_Stream->Tell(); }
    bool seek(uint32_t position) override;
    uint32_t size() override { return m_Stream->GetSize(); }

private:
    IStream* m_Stream;
};

// One entry of the central directory and the place of the next.
struct zip_iterator_t {
    uint32_t dataOffset = 0;  // first data byte: local header + 30 + name + extra
    uint32_t uncompressedSize = 0;
    std::string name;     // bytes as stored
    uint16_t method = 0;  // 0 stored, 8 deflate; reported unchecked
    uint32_t compressedSize = 0;
    uint32_t next = 0;  // position of the next central header
    uint32_t end = 0;   // just after the central directory
    std::unique_ptr<zip_stream> source;
};

// Finds the central directory and reads the first entry into out. An empty
// archive (an end record with no entries) gives ZipNotAnArchive.
int zip_first_entry(const std::shared_ptr<IStream>& stream, std::shared_ptr<zip_iterator_t>& out);

// Reads the next entry into the same iterator; after the last entry, or on
// an error, empties the pointer. ZipNoIterator for an empty pointer.
int zip_next_entry(std::shared_ptr<zip_iterator_t>& iterator);

#endif

}  // namespace ZK_NS
