#pragma once
// The texture file readers. Each takes a record whose bytes hold a whole
// file, checks the header and that every level it names lies inside the
// file, and fills in the facts; false leaves the record's bytes as they were
// (so the next reader can try) and the facts undefined. The name is for log
// lines only.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"

#include <string>

namespace zk {

// The engine container; with allLevels false only the first level is read
// (and checked).
bool ReadContainerTexture(STextureFile& file, const std::string& name, bool allLevels = true);
// DXT1/3/5 or 32-bit ARGB pixels; warns when the header gives no data size.
bool ReadDdsTexture(STextureFile& file, const std::string& name);
// Uncompressed pixel types and PVRTC, one surface.
bool ReadPvrTexture(STextureFile& file, const std::string& name);
// ETC1 in a PKM file whose stored and original sizes agree.
bool ReadPkmTexture(STextureFile& file, const std::string& name);
// Any picture the kernel decodes; the record's bytes become the texels.
bool ReadImageTexture(STextureFile& file, const std::string& name);

// The readers in the order the engine tries them: container, PVR, PKM, DDS,
// then pictures.
bool ReadTextureFile(STextureFile& file, const std::string& name);

}  // namespace zk
