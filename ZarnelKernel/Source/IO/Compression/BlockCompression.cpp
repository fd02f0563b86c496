#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"

#include "ZarnelKernel/Source/IO/Compression/Lz4.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace ZK_NS {

namespace {

// Room for one compressed block as the writer has always reserved it.
constexpr uint32_t kCompressOutputSize = 525460;
// Ratio up to which the destination is sized ahead from the input's size.
// Real saves pack far less tightly; data that does pack tighter (up to
// LZ4's limit of about 255:1) grows block by block instead, so a small
// file claiming a huge total cannot make the reader reserve it.
constexpr uint64_t kPresizeRatio = 32;

void PutU32(uint8_t* out, uint32_t value) {
    out[0] = static_cast<uint8_t>(value);
    out[1] = static_cast<uint8_t>(value >> 8);
    out[2] = static_cast<uint8_t>(value >> 16);
    out[3] = static_cast<uint8_t>(value >> 24);
}

uint32_t GetU32(const uint8_t* in) {
    return in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<uint32_t>(in[3]) << 24);
}

bool WriteWords(IStream& destination, uint32_t first, uint32_t second) {
    uint8_t words[8];
    PutU32(words, first);
    PutU32(words + 4, second);
    return destination.Write(words, 8) == 8;
}

uint32_t Remaining(IStream& stream) {
    const uint32_t size = stream.GetSize();
    const uint32_t position = stream.Tell();
    return size > position ? size - position : 0;
}

// A stream at its end has nothing to read, which is not an error.
bool Readable(IStream& stream) { return stream.CanRead() || stream.IsEOF(); }

// The next count bytes of an in-memory source, passed over, without copying
// them; null when the source has no memory (or fewer bytes left), so that the
// caller reads them into its buffer instead.
const uint8_t* TakeFromMemory(IStream& source, uint32_t count) {
    const uint8_t* data = source.GetData();
    const uint32_t position = source.Tell();
    if (!data || uint64_t{position} + count > source.GetSize() ||
        count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return nullptr;
    return source.Seek(static_cast<int32_t>(count), SeekCurrent) ? data + position : nullptr;
}

// The source holds no magic: copy it through from where it started.
bool CopyUncompressed(IStream& source, uint32_t consumed, const std::shared_ptr<IStream>& destination) {
    if (consumed > 0 && !source.Seek(-static_cast<int32_t>(consumed), SeekCurrent)) return false;
    if (!source.CopyTo(destination)) return false;
    return destination->Seek(0, SeekBegin);
}

// Decodes the blocks after the header into the destination.
bool ReadBlocks(IStream& source, IStream& destination, uint32_t blockSize, uint32_t total) {
    // Size the destination by the input, not by the header's claim; it
    // grows further as blocks decode.
    const uint64_t presize = uint64_t{Remaining(source)} * kPresizeRatio + blockSize;
    destination.SetSize(static_cast<uint32_t>(std::min<uint64_t>(total, presize)));
    const bool direct = destination.GetData() != nullptr;

    // Input that is not in memory is read through a buffer of one block.
    const uint32_t inputCapacity = std::max(blockSize, Lz4CompressBound(blockSize));
    std::vector<uint8_t> input;
    std::vector<uint8_t> output(direct ? 0 : kCompressedBlockSize);
    uint32_t decodedSoFar = 0;
    while (!source.IsEOF()) {
        uint8_t sizes[8];
        if (source.Read(sizes, 8) != 8) return false;
        const uint32_t compressed = GetU32(sizes);
        const uint32_t uncompressed = GetU32(sizes + 4);
        if (compressed == 0 || compressed > inputCapacity || uncompressed > blockSize ||
            uncompressed > total - decodedSoFar)
            return false;
        const uint8_t* packed = TakeFromMemory(source, compressed);
        if (!packed) {
            input.resize(inputCapacity);
            if (source.Read(input.data(), compressed) != compressed) return false;
            packed = input.data();
        }

        uint8_t* target = output.data();
        if (direct) {
            const uint32_t end = decodedSoFar + uncompressed;
            if (destination.GetSize() < end) destination.SetSize(end);
            // A fixed block that cannot grow must not be written past.
            if (destination.GetSize() < end || !destination.GetData()) return false;
            target = destination.GetData() + decodedSoFar;
        }
        if (Lz4DecompressSafe(packed, compressed, target, uncompressed) != static_cast<int>(uncompressed)) return false;
        if (!direct && destination.Write(target, uncompressed) != uncompressed) return false;
        decodedSoFar += uncompressed;
    }
    // Blocks that stop short of the declared total leave a damaged stream.
    return decodedSoFar == total && destination.Seek(0, SeekBegin);
}

}  // namespace

bool WriteCompressedBlocks(const std::shared_ptr<IStream>& source, const std::shared_ptr<IStream>& destination) {
    if (!source || !destination || !Readable(*source) || !destination->CanWrite()) return false;
    // The header announces what the blocks will hold: the bytes from the
    // source's current position to its end.
    const uint32_t total = Remaining(*source);
    uint32_t headerWritten = 0;
    for (const uint32_t word : {kCompressedStreamMagic, kCompressedBlockSize, total}) {
        uint8_t bytes[4];
        PutU32(bytes, word);
        headerWritten += destination->Write(bytes, 4);
    }
    if (headerWritten != 12) return false;
    // Positioned at 0 like every other result, so that copying the stream
    // on takes the header with it.
    if (total == 0) return destination->Seek(0, SeekBegin);

    std::vector<uint8_t> input;  // for sources that are not in memory
    std::vector<uint8_t> output(kCompressOutputSize);
    while (!source->IsEOF()) {
        const uint32_t length = std::min(Remaining(*source), kCompressedBlockSize);
        // A source that claims more data but has none left would never end.
        if (length == 0) return false;
        const uint8_t* block = TakeFromMemory(*source, length);
        if (!block) {
            input.resize(kCompressedBlockSize);
            if (source->Read(input.data(), length) != length) return false;
            block = input.data();
        }
        const int compressed = Lz4Compress(block, output.data(), length);
        if (compressed <= 0 || !WriteWords(*destination, static_cast<uint32_t>(compressed), length)) return false;
        if (destination->Write(output.data(), static_cast<uint32_t>(compressed)) != static_cast<uint32_t>(compressed))
            return false;
    }
    destination->SetSize(destination->Tell());
    return destination->Seek(0, SeekBegin);
}

bool ReadCompressedBlocks(const std::shared_ptr<IStream>& source, const std::shared_ptr<IStream>& destination) {
    if (!source || !destination || !Readable(*source) || !destination->CanWrite()) return false;
    uint8_t magic[4];
    const uint32_t got = source->Read(magic, 4);
    if (got < 4 || GetU32(magic) != kCompressedStreamMagic) return CopyUncompressed(*source, got, destination);

    uint8_t header[8];
    if (source->Read(header, 8) != 8) return false;
    const uint32_t blockSize = GetU32(header);
    const uint32_t total = GetU32(header + 4);
    if (total == 0) return true;
    if (blockSize == 0 || blockSize > kCompressedBlockSize) return false;
    return ReadBlocks(*source, *destination, blockSize, total);
}

std::shared_ptr<IStream> CompressStream(const std::shared_ptr<IStream>& source, const char* name) {
    if (!source) return nullptr;
    const std::string streamName = name ? std::string(name) : std::string("Compressed ") + source->GetName();
    auto destination = MemoryStream::Create(nullptr, Remaining(*source), true, false, streamName.c_str());
    if (!WriteCompressedBlocks(source, destination)) return nullptr;
    return destination;
}

std::shared_ptr<IStream> DecompressStream(const std::shared_ptr<IStream>& source, const char* name) {
    if (!source) return nullptr;
    const std::string streamName = name ? std::string(name) : std::string("Decompressed ") + source->GetName();
    auto destination = MemoryStream::Create(streamName.c_str());
    if (!ReadCompressedBlocks(source, destination)) return nullptr;
    return destination;
}

}  // namespace ZK_NS
