#pragma once
// Tagged sections inside a class's custom-data blob: an 8-byte header
// {payload byte count, tag}, then the payload. The tag is the writing
// class's own choice; readers look for the tag they expect.

#include <cstdint>

namespace zk {

class IStreamReader;
class IStreamWriter;

// Writes the header {0, tag} and returns where it starts.
uint32_t BeginCustomDataChunk(uint32_t tag, IStreamWriter& writer);
// Stores the payload size in the header at position; true when written.
bool EndCustomDataChunk(uint32_t position, uint32_t payloadSize, IStreamWriter& writer);
// The payload size when the next header carries the tag; otherwise 0, and
// the reader is back where it was.
uint32_t ReadCustomDataChunkHeader(uint32_t tag, IStreamReader& reader);

}  // namespace zk
