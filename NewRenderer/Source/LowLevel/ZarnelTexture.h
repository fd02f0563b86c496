#pragma once
// The engine's texture container ("ZTEX"): writers from DDS, PVR and PKM
// files, the size probe, and unpacking a level record for upload.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxStream;

enum : uint8_t { kZtexSourcePixels = 1, kZtexSourceDds = 2, kZtexSourcePvr = 3, kZtexSourceEtc = 4 };
inline constexpr uint32_t kZtexHeaderSize = 28;

// Each reads one source file from the stream's position and fills out with
// a whole container (one level, LZ4 when compress is set). On failure out
// is left as it was. None closes the stream.
bool DDSToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out);
bool ETCToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out);
bool PVRToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out);
// DDS, then PVR, then PKM, each from the starting position; the stream is
// back there after a failure.
bool ConvertToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out);

// Reads 28 bytes from the stream's position and puts the stream back.
bool ProbeZtexSize(CGfxStream& stream, uint32_t& width, uint32_t& height);

// Bytes a level of that size holds before conversion (whole blocks for DXT,
// ETC1 and PVRTC); 0 for codes no back end takes.
uint64_t ContainerLevelBytes(const STextureFile& file, int width, int height);

// The raw bytes of level `level` (width x height) of a container read by
// ReadContainerTexture: unpacked when the container is compressed, and at
// least ContainerLevelBytes long. False after logging "Decompress fail for
// '%s'" when the block does not unpack to exactly its raw size or claims a
// raw size that does not fit the level (nothing that large is allocated),
// or "... level %d is truncated" when a stored level is too short.
bool UnpackContainerLevel(const STextureFile& file, size_t level, int width, int height, std::vector<uint8_t>& raw,
                          const std::string& name);

// A container level's raw bytes as 32-bit texels, bytes B, G, R, A, for the
// source kinds a back end converts (PVR 4444, 8888, 8-bit and PVRTC; ETC
// blocks and RGBA; plain pixels). False for the kinds uploaded as they are
// (DXT) and those no back end takes, after logging the "Unknown ... format"
// line for the latter.
bool ConvertContainerLevelToArgb(const STextureFile& file, int width, int height, const std::vector<uint8_t>& raw,
                                 std::vector<uint8_t>& texels, const std::string& name);

}  // namespace zk
