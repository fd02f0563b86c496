#pragma once
// The callback table through which the image decoders read their source and
// write their output: memory blocks, streams and growable pixel buffers all
// look the same to them.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <memory>

namespace ZK_NS {

class IStream;

namespace Util {
class ImageOutputBuffer;
}

namespace Internal {

struct ImageIoCallbacks {
    // The first three have the shape the stb_image callbacks expect.
    int (*read)(void* user, char* buffer, int count);
    void (*skip)(void* user, int count);
    int (*eof)(void* user);
    void (*rewind)(void* user);
    size_t (*write)(void* user, const void* bytes, size_t count);
    // A source's whole size in bytes.
    size_t (*size)(void* user);
    // An output's next `count` bytes, appended and given to be filled in
    // place (a decoder writes its picture there once, without a copy);
    // null when the output has no room for them.
    unsigned char* (*append)(void* user, size_t count);
};

struct ImageIo {
    const ImageIoCallbacks* callbacks = nullptr;
    void* user = nullptr;

    int Read(void* buffer, int count) const { return callbacks->read(user, static_cast<char*>(buffer), count); }
    void Skip(int count) const { callbacks->skip(user, count); }
    bool AtEnd() const { return callbacks->eof(user) != 0; }
    void Rewind() const { callbacks->rewind(user); }
    size_t Write(const void* bytes, size_t count) const { return callbacks->write(user, bytes, count); }
    size_t Size() const { return callbacks->size(user); }
    unsigned char* Append(size_t count) const { return callbacks->append(user, count); }
};

// A memory block {begin, end, cursor}: a source, or a fixed output block.
struct ImageMemoryBlock {
    unsigned char* begin = nullptr;
    unsigned char* end = nullptr;
    unsigned char* cursor = nullptr;

    ImageMemoryBlock(const void* data, size_t size);
};
ImageIo MakeImageIo(ImageMemoryBlock& block);

// A stream, used only as a source. The stream must outlive the ImageIo.
ImageIo MakeImageIo(IStream& stream);

// A growable pixel output: every write appends.
ImageIo MakeImageIo(Util::ImageOutputBuffer& output);

}  // namespace Internal
}  // namespace ZK_NS
