#include "ZarnelKernel/Source/Utilities/Image/ImageIo.h"

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <algorithm>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace {

// --- memory block ---

int MemoryRead(void* user, char* buffer, int count) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    if (count <= 0) return 0;
    size_t n = std::min(static_cast<size_t>(count), static_cast<size_t>(block->end - block->cursor));
    if (n) std::memcpy(buffer, block->cursor, n);
    block->cursor += n;
    return static_cast<int>(n);
}

void MemorySkip(void* user, int count) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    // Clamp to [begin, end] without forming a pointer outside the block.
    if (count >= 0)
        block->cursor += std::min(static_cast<size_t>(count), static_cast<size_t>(block->end - block->cursor));
    else
        block->cursor -= std::min(static_cast<size_t>(-static_cast<long long>(count)),
                                  static_cast<size_t>(block->cursor - block->begin));
}

int MemoryEof(void* user) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    return block->cursor >= block->end;
}

void MemoryRewind(void* user) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    block->cursor = block->begin;
}

size_t MemoryWrite(void* user, const void* bytes, size_t count) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    size_t n = std::min(count, static_cast<size_t>(block->end - block->cursor));
    if (n) std::memcpy(block->cursor, bytes, n);
    block->cursor += n;
    return n;
}

size_t MemorySize(void* user) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    return static_cast<size_t>(block->end - block->begin);
}

unsigned char* MemoryAppend(void* user, size_t count) {
    auto* block = static_cast<ImageMemoryBlock*>(user);
    if (count > static_cast<size_t>(block->end - block->cursor)) return nullptr;
    unsigned char* start = block->cursor;
    block->cursor += count;
    return start;
}

const ImageIoCallbacks kMemoryCallbacks = {MemoryRead,  MemorySkip, MemoryEof,   MemoryRewind,
                                           MemoryWrite, MemorySize, MemoryAppend};

// --- stream (source only) ---

int StreamRead(void* user, char* buffer, int count) {
    if (count <= 0) return 0;
    return static_cast<int>(static_cast<IStream*>(user)->Read(buffer, static_cast<uint32_t>(count)));
}

void StreamSkip(void* user, int count) { static_cast<IStream*>(user)->Seek(count, 1); }

int StreamEof(void* user) { return static_cast<IStream*>(user)->IsEOF(); }

void StreamRewind(void* user) { static_cast<IStream*>(user)->Seek(0, 0); }

size_t StreamWrite(void*, const void*, size_t) { return 0; }

size_t StreamSize(void* user) { return static_cast<IStream*>(user)->GetSize(); }

unsigned char* StreamAppend(void*, size_t) { return nullptr; }

const ImageIoCallbacks kStreamCallbacks = {StreamRead,  StreamSkip, StreamEof,   StreamRewind,
                                           StreamWrite, StreamSize, StreamAppend};

// --- growable output (output only) ---

int OutputRead(void*, char*, int) { return 0; }
void OutputSkip(void*, int) {}
int OutputEof(void*) { return 1; }
void OutputRewind(void*) {}

size_t OutputWrite(void* user, const void* bytes, size_t count) {
    auto* output = static_cast<Util::ImageOutputBuffer*>(user);
    if (count == 0) return 0;
    size_t size = output->GetSize();
    output->Reserve(size + count);
    unsigned char* data = output->GetData();
    if (!data || output->GetSize() < size + count) return 0;
    std::memcpy(data + size, bytes, count);
    return count;
}

size_t OutputSize(void* user) { return static_cast<Util::ImageOutputBuffer*>(user)->GetSize(); }

unsigned char* OutputAppend(void* user, size_t count) {
    auto* output = static_cast<Util::ImageOutputBuffer*>(user);
    const size_t size = output->GetSize();
    if (count == 0) return output->GetData() ? output->GetData() + size : nullptr;
    output->Reserve(size + count);
    unsigned char* data = output->GetData();
    return data && output->GetSize() >= size + count ? data + size : nullptr;
}

const ImageIoCallbacks kOutputCallbacks = {OutputRead,  OutputSkip, OutputEof,   OutputRewind,
                                           OutputWrite, OutputSize, OutputAppend};

}  // namespace

ImageMemoryBlock::ImageMemoryBlock(const void* data, size_t size)
    : begin(static_cast<unsigned char*>(const_cast<void*>(data))), end(begin ? begin + size : begin), cursor(begin) {}

ImageIo MakeImageIo(ImageMemoryBlock& block) { return ImageIo{&kMemoryCallbacks, &block}; }
ImageIo MakeImageIo(IStream& stream) { return ImageIo{&kStreamCallbacks, &stream}; }
ImageIo MakeImageIo(Util::ImageOutputBuffer& output) { return ImageIo{&kOutputCallbacks, &output}; }

}  // namespace Internal
}  // namespace ZK_NS
