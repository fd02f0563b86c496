// Fuzz target: the block-compressed stream reader on arbitrary input, into
// an in-memory destination (decoded straight into its memory), a fixed
// block that cannot grow, and a destination without memory (decoded through
// the reader's own buffer) from a source without memory (read through the
// reader's input buffer).
#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Accepts and counts every byte; has no memory to decode into.
class CountingSink : public zk::BaseStream {
public:
    uint8_t* GetData() override { return nullptr; }
    void Close() override {}
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void*, uint32_t count) override {
        position += count;
        size = position > size ? position : size;
        return count;
    }
    bool Seek(int32_t offset, int origin) override {
        if (origin != zk::SeekBegin || offset < 0 || static_cast<uint32_t>(offset) > size) return false;
        position = static_cast<uint32_t>(offset);
        return true;
    }
    uint32_t Tell() override { return position; }
    bool CanRead() override { return false; }
    bool CanWrite() override { return true; }
    bool IsSeekable() override { return true; }
    bool SetSize(uint32_t newSize) override {
        size = newSize;
        position = position > size ? size : position;
        return true;
    }
    uint32_t GetSize() override { return size; }
    bool IsDirect() override { return true; }
    const char* GetName() override { return "sink"; }

    uint32_t position = 0;
    uint32_t size = 0;
};

// Forwards everything but the memory, as a file stream would.
class NoMemory : public zk::BaseStreamWrapper {
public:
    uint8_t* GetData() override { return nullptr; }
};

uint32_t DeclaredTotal(const uint8_t* data) {
    return data[8] | (data[9] << 8) | (data[10] << 16) | (static_cast<uint32_t>(data[11]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20) return 0;
    const bool hasMagic = size >= 4 && std::memcmp(data, "\x55\x5E\xAA\xC0", 4) == 0;

    // The input is lent read-only: the reader must never write into it.
    auto source = zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz");
    auto result = zk::DecompressStream(source, nullptr);
    if (result) {
        // Uncompressed input comes back unchanged; compressed input decodes
        // to exactly the declared total.
        if (!hasMagic && (result->GetSize() != size || (size && std::memcmp(result->GetData(), data, size) != 0)))
            __builtin_trap();
        if (hasMagic && size >= 12 && result->GetSize() != DeclaredTotal(data)) __builtin_trap();
    }

    std::vector<uint8_t> block(1000);
    source->Seek(0, zk::SeekBegin);
    zk::ReadCompressedBlocks(source, zk::MemoryStream::Create(block.data(), 1000, true, false, "fixed"));

    source->Seek(0, zk::SeekBegin);
    auto plainSource = std::make_shared<NoMemory>();
    plainSource->Initialize(plainSource, source, true, false, true);
    auto sink = std::make_shared<CountingSink>();
    const bool sinkOk = zk::ReadCompressedBlocks(plainSource, sink);
    if (sinkOk != static_cast<bool>(result)) __builtin_trap();
    return 0;
}
