#pragma once
// Byte streams and the typed readers and writers on top of them. Every byte
// the engine moves (files, memory blocks, compressed data, archive entries,
// HTTP bodies, saves) goes through IStream; typed values go through
// IStreamReader / IStreamWriter.
//
// Conventions shared by every stream:
// - positions, sizes and counts are unsigned 32-bit; seek offsets signed 32-bit;
// - seek origins: 0 from the beginning, 1 from the current position, 2 from the
//   end; any other origin fails;
// - fixed-width values travel as their little-endian bytes, unpadded;
// - strings carry a 4-byte length or the compact length below, never a
//   terminator;
// - failures are return values (0, -1, false, an empty pointer) with a log
//   line; nothing throws.
// Streams, readers and writers are made by factories and held by shared_ptr;
// a reader or writer keeps its stream alive.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace ZK_NS {

// The 20-byte object identity record (16-byte identifier and a 32-bit tag
// word), defined by the reflection layer. The stream layer only moves its 20
// bytes.
struct MORL_GUID;

// Base of every stream, reader, writer and file kind: they own handles or
// buffers and are shared by pointer, never copied.
class NonCopyable {
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

enum SeekOrigin : int {
    SeekBegin = 0,
    SeekCurrent = 1,
    SeekEnd = 2,
};

class IStream : public NonCopyable {
public:
    // A stream whose bytes lie in one block of memory shows its unread part
    // here, so that readers take small fixed-width values without a call per
    // value: the next byte to read and the end of the block. cursor never
    // passes end.
    struct SMemoryWindow {
        uint8_t* cursor = nullptr;
        uint8_t* end = nullptr;
    };

    virtual ~IStream() = default;

    // Null for streams without one block of memory.
    SMemoryWindow* GetMemoryWindow() { return m_MemoryWindow; }

    // The contents as one block of memory when the stream has one (memory
    // streams), else null.
    virtual uint8_t* GetData() = 0;
    // Releases the underlying resource; later operations fail softly. A memory
    // stream keeps its data.
    virtual void Close() = 0;
    // Up to count bytes; 0 at the end or on failure.
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t count) = 0;
    // The next byte as 0..255, or -1 when nothing could be read.
    virtual int ReadByte() = 0;
    // The count written (file streams: the byte written, or -1).
    virtual int WriteByte(uint8_t byte) = 0;
    // False when the target is out of range, the origin unknown or the stream
    // cannot seek.
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual uint32_t Tell() = 0;
    virtual bool CanRead() = 0;
    virtual bool CanWrite() = 0;
    virtual bool IsSeekable() = 0;
    // Truncates or extends; false when unsupported.
    virtual bool SetSize(uint32_t size) = 0;
    // Total size in bytes; 0 when unknown.
    virtual uint32_t GetSize() = 0;
    // True when the bytes are the stored bytes themselves (file, memory,
    // window streams); false for decoding streams and package entries.
    virtual bool IsDirect() = 0;
    virtual bool IsEOF() = 0;
    // Used in log lines: a file stream's path, a memory stream's given name,
    // a decoding stream's source name. Never null.
    virtual const char* GetName() = 0;
    // Copies the rest of this stream into the destination.
    virtual bool CopyTo(const std::shared_ptr<IStream>& destination) = 0;
    // Copies exactly length bytes into the destination.
    virtual bool CopyFragmentTo(const std::shared_ptr<IStream>& destination, uint32_t length) = 0;

protected:
    SMemoryWindow* m_MemoryWindow = nullptr;
};

// Shared defaults of concrete streams.
class BaseStream : public IStream {
public:
    // -1 when CanRead is false; else Read of one byte.
    int ReadByte() override;
    // 0 when CanWrite is false; else the result of Write of one byte.
    int WriteByte(uint8_t byte) override;
    // Tell() >= GetSize().
    bool IsEOF() override;
    // Read pieces of up to 4,096 bytes until a read brings nothing.
    bool CopyTo(const std::shared_ptr<IStream>& destination) override;
    bool CopyFragmentTo(const std::shared_ptr<IStream>& destination, uint32_t length) override;
};

// Typed reading. Every operation returns the number of bytes actually moved
// through the stream.
class IStreamReader : public NonCopyable {
public:
    virtual ~IStreamReader() = default;

    virtual std::shared_ptr<IStreamReader> GetSelf() = 0;
    virtual std::shared_ptr<IStream> GetStream() = 0;
    // Closes the stream at once.
    virtual void Close() = 0;

    // A string with a 4-byte little-endian length; 4 + n bytes.
    virtual uint32_t Read(std::string& value) = 0;
    // The 20-byte identity record.
    virtual uint32_t Read(MORL_GUID* record) = 0;
    virtual uint32_t Read(bool& value) = 0;
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    // Fixed-width values, as their little-endian bytes. Loads read these by
    // the million, so they are taken straight from a memory stream's block
    // when it holds them and go through Read(buffer, count) otherwise.
    uint32_t Read(int64_t& value) { return ReadFixed(value); }
    uint32_t Read(float& value) { return ReadFixed(value); }
    uint32_t Read(uint8_t& value) { return ReadFixed(value); }
    uint32_t Read(int16_t& value) { return ReadFixed(value); }
    uint32_t Read(uint32_t& value) { return ReadFixed(value); }
    uint32_t Read(int32_t& value) { return ReadFixed(value); }
    uint32_t Read(char& value) { return ReadFixed(value); }
    // Widths the list above leaves out, so that every fixed-width type has an
    // exact overload.
    uint32_t Read(int8_t& value) { return ReadFixed(value); }
    uint32_t Read(uint16_t& value) { return ReadFixed(value); }
    uint32_t Read(uint64_t& value) { return ReadFixed(value); }
    uint32_t Read(double& value) { return ReadFixed(value); }

    // A string with a compact length; 1 to 5 (6 for the invalid first byte
    // 11111xxx) + n bytes.
    virtual uint32_t ReadCompactString(std::string& value) = 0;
    // Everything up to the end of the stream.
    virtual std::string ReadAll() = 0;
    // Bytes skipped.
    virtual uint32_t Skip(uint32_t count) = 0;
    // True when the stream reports that it cannot read.
    virtual bool IsEOF() = 0;

protected:
    // One bounds check and one load from the window. Everything else (the
    // window's end, streams without one) takes the call below, which fills a
    // buffer of its own: the value's address never escapes, so callers'
    // loops can keep it in a register.
    template <class T>
    uint32_t ReadFixed(T& value) {
        static_assert(sizeof(T) <= sizeof(uint64_t));
        IStream::SMemoryWindow* window = m_MemoryWindow;
        if (size_t(window->end - window->cursor) >= sizeof(T)) [[likely]] {
            std::memcpy(&value, window->cursor, sizeof(T));
            window->cursor += sizeof(T);
            return uint32_t(sizeof(T));
        }
        // The buffer starts as the value, so that as with a direct read the
        // bytes that arrive replace the value's first bytes and the rest stay.
        uint64_t bytes = 0;
        std::memcpy(&bytes, &value, sizeof(T));
        const uint32_t got = ReadFixedPiece(bytes, uint32_t(sizeof(T)));
        std::memcpy(&value, &bytes, sizeof(T));
        return got;
    }
    // Read(buffer, count) of up to 8 bytes into bytes; never more than count.
    uint32_t ReadFixedPiece(uint64_t& bytes, uint32_t count);

    // The stream's memory window, set when the reader is bound to its stream;
    // an empty one (never written) for streams without one, so that the hot
    // path needs no null check.
    inline static IStream::SMemoryWindow s_noMemoryWindow{};
    IStream::SMemoryWindow* m_MemoryWindow = &s_noMemoryWindow;
};

// Typed writing; every operation returns the number of bytes written.
class IStreamWriter : public NonCopyable {
public:
    virtual ~IStreamWriter() = default;

    virtual std::shared_ptr<IStreamWriter> GetSelf() = 0;
    virtual std::shared_ptr<IStream> GetStream() = 0;
    virtual void Close() = 0;

    // A string with a 4-byte little-endian length.
    virtual uint32_t Write(const std::string& value) = 0;
    virtual uint32_t Write(const MORL_GUID* record) = 0;
    virtual uint32_t Write(bool value) = 0;
    virtual uint32_t Write(int64_t value) = 0;
    virtual uint32_t Write(float value) = 0;
    virtual uint32_t Write(uint8_t value) = 0;
    virtual uint32_t Write(int16_t value) = 0;
    virtual uint32_t Write(uint32_t value) = 0;
    virtual uint32_t Write(int32_t value) = 0;
    virtual uint32_t Write(char value) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t count) = 0;
    // Without these a uint16_t would silently widen to 4 bytes.
    virtual uint32_t Write(int8_t value) = 0;
    virtual uint32_t Write(uint16_t value) = 0;
    virtual uint32_t Write(uint64_t value) = 0;
    virtual uint32_t Write(double value) = 0;
    // A bare text would otherwise be written as a bool. Use WriteCString,
    // WriteBytes or Write(std::string).
    uint32_t Write(const char* text) = delete;

    virtual uint32_t WriteCompactString(const std::string& value) = 0;
    // The characters of a zero-terminated string, without length or terminator.
    virtual uint32_t WriteCString(const char* text) = 0;
    // The bytes of the string, without length.
    virtual uint32_t WriteBytes(const std::string& bytes) = 0;
    // Writes at an absolute position and returns to the current one (patches
    // sizes and offsets written earlier); 0 on a stream that cannot seek.
    virtual uint32_t WriteAtPos(const void* data, uint32_t size, uint32_t position) = 0;
};

class BaseStreamReader : public IStreamReader {
public:
    ~BaseStreamReader() override;

    std::shared_ptr<IStreamReader> GetSelf() override;
    std::shared_ptr<IStream> GetStream() override;
    void Close() override;

    uint32_t Read(std::string& value) override;
    uint32_t Read(MORL_GUID* record) override;
    using IStreamReader::Read;
    uint32_t Read(bool& value) override;
    uint32_t Read(void* buffer, uint32_t count) override;

    uint32_t ReadCompactString(std::string& value) override;
    std::string ReadAll() override;
    uint32_t Skip(uint32_t count) override;
    bool IsEOF() override;

    // False when either pointer is empty; otherwise keeps a weak reference to
    // self, the stream and the flag.
    virtual bool Initialize(const std::shared_ptr<IStreamReader>& self, const std::shared_ptr<IStream>& stream,
                            bool closeStreamOnDestroy);

protected:
    // Shared body of both string reads: reads length bytes in bounded pieces
    // (never reserving an announced length) and returns the bytes read.
    uint32_t DoReadString(std::string& value, uint32_t length);

    std::weak_ptr<IStreamReader> m_Self;
    std::shared_ptr<IStream> m_Stream;
    bool m_CloseStreamOnDestroy = false;
};

class BaseStreamWriter : public IStreamWriter {
public:
    ~BaseStreamWriter() override;
    using IStreamWriter::Write;

    std::shared_ptr<IStreamWriter> GetSelf() override;
    std::shared_ptr<IStream> GetStream() override;
    void Close() override;

    uint32_t Write(const std::string& value) override;
    uint32_t Write(const MORL_GUID* record) override;
    uint32_t Write(bool value) override;
    uint32_t Write(int64_t value) override;
    uint32_t Write(float value) override;
    uint32_t Write(uint8_t value) override;
    uint32_t Write(int16_t value) override;
    uint32_t Write(uint32_t value) override;
    uint32_t Write(int32_t value) override;
    uint32_t Write(char value) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    uint32_t Write(int8_t value) override;
    uint32_t Write(uint16_t value) override;
    uint32_t Write(uint64_t value) override;
    uint32_t Write(double value) override;

    uint32_t WriteCompactString(const std::string& value) override;
    uint32_t WriteCString(const char* text) override;
    uint32_t WriteBytes(const std::string& bytes) override;
    uint32_t WriteAtPos(const void* data, uint32_t size, uint32_t position) override;

    virtual bool Initialize(const std::shared_ptr<IStreamWriter>& self, const std::shared_ptr<IStream>& stream,
                            bool closeStreamOnDestroy);

protected:
    std::weak_ptr<IStreamWriter> m_Self;
    std::shared_ptr<IStream> m_Stream;
    bool m_CloseStreamOnDestroy = false;
};

class StreamReader : public BaseStreamReader {
public:
    // Empty when the stream is empty. With closeStreamOnDestroy the stream is
    // closed when the reader goes away, whoever else still holds it.
    static std::shared_ptr<IStreamReader> Create(const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy);
#if !ZK_PRIVATE_COPY
    // Opens a file stream (see FileStream::Create; mode 0 to read) and reads it;
    // empty when the file cannot be opened.
    static std::shared_ptr<IStreamReader> CreateForFile(const std::string& path, int mode, int defaultLocation,
                                                        int buffering);
#endif
};

class StreamWriter : public BaseStreamWriter {
public:
    static std::shared_ptr<IStreamWriter> Create(const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy);
#if !ZK_PRIVATE_COPY
    // Opens a file stream (mode 1 to write) and writes it; empty on failure.
    static std::shared_ptr<IStreamWriter> CreateForFile(const std::string& path, int mode, int defaultLocation,
                                                        int buffering);
#endif
};

namespace Internal {
// The classes the factories create.
class StreamReaderImpl final : public StreamReader {
public:
    bool Initialize(const std::shared_ptr<IStreamReader>& self, const std::shared_ptr<IStream>& stream,
                    bool closeStreamOnDestroy) override;
};

class StreamWriterImpl final : public StreamWriter {
public:
    bool Initialize(const std::shared_ptr<IStreamWriter>& self, const std::shared_ptr<IStream>& stream,
                    bool closeStreamOnDestroy) override;
};
}  // namespace Internal

// Compact length code: a big-endian prefix code whose first byte's leading one
// bits give the number of extra bytes.
//   0xxxxxxx  1 byte,  7 value bits
//   10xxxxxx  2 bytes, 14 value bits
//   110xxxxx  3 bytes, 21 value bits
//   1110xxxx  4 bytes, 28 value bits
//   11110xxx  5 bytes, the four following bytes (first byte's low bits ignored)
//   11111xxx  invalid; announces 6 bytes and decodes as 0
inline constexpr uint32_t kMaxVarUIntLength = 5;

// Writes the shortest form that holds value, or at least minimumLength bytes
// (0 to 5), to out (room for 5 bytes); returns the bytes written.
uint32_t EncodeVarUInt(uint32_t value, uint32_t minimumLength, uint8_t* out);
// Encodes and writes through the writer; returns what the writer wrote.
uint32_t WriteVarUInt(uint32_t value, IStreamWriter& writer, uint32_t minimumLength);
// Bytes consumed (1 to 5); 0 (and value 0) for the invalid first byte or an
// empty stream.
uint32_t ReadVarUInt(uint32_t& value, IStreamReader& reader);
// 1 to 5 for valid first bytes, 6 for 11111xxx.
uint32_t GetVarUIntLength(uint8_t firstByte);
// length on success; 0 (and value 0) for a length outside 1 to 5.
uint32_t DecodeVarUInt(uint32_t& value, uint32_t length, const uint8_t* bytes);

}  // namespace ZK_NS
