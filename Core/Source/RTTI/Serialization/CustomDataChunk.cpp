#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"

#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

uint32_t BeginCustomDataChunk(uint32_t tag, IStreamWriter& writer) {
    std::shared_ptr<IStream> stream = writer.GetStream();
    const uint32_t position = stream ? stream->GetSize() : 0;
    writer.Write(uint32_t{0});
    writer.Write(tag);
    return position;
}

bool EndCustomDataChunk(uint32_t position, uint32_t payloadSize, IStreamWriter& writer) {
    return writer.WriteAtPos(&payloadSize, 4, position) != 0;
}

uint32_t ReadCustomDataChunkHeader(uint32_t tag, IStreamReader& reader) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    if (!stream) return 0;
    const uint32_t position = stream->Tell();
    uint32_t header[2] = {};
    if (reader.Read(header, 8) == 8 && header[1] == tag) return header[0];
    stream->Seek(static_cast<int32_t>(position), SeekBegin);
    return 0;
}

}  // namespace zk
