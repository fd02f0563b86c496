#include "ZarnelKernel/Source/File/Steam/SteamCloudFile.h"

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#if ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/File/Steam/SteamFile.h"
#endif

namespace ZK_NS {
namespace Internal {

std::shared_ptr<IStream> OpenSteamCloudFile(const std::string& name, int mode) {
#if ZK_PRIVATE_COPY
    return SteamFile::Create(name, mode);
#else
    (void)mode;
    ZK_LOG_TRACE(0, "Cloud file \"%s\" cannot be opened: only the private kernel talks to Steam.", name.c_str());
    return nullptr;
#endif
}

}  // namespace Internal
}  // namespace ZK_NS
