// The order in which a texture file of unknown kind is tried.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"

namespace zk {

bool ReadTextureFile(STextureFile& file, const std::string& name) {
    return ReadContainerTexture(file, name, true) || ReadPvrTexture(file, name) || ReadPkmTexture(file, name) ||
           ReadDdsTexture(file, name) || ReadImageTexture(file, name);
}

}  // namespace zk
