#pragma once
// Entry point of the file layer for "cloud:" paths: files kept in the Steam
// client's remote storage. Only the private kernel copy talks to Steam; the
// engine copy refuses every such open.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <memory>
#include <string>

namespace ZK_NS {

class IStream;

namespace Internal {

// Opens the remote file `name` (the path after "cloud:") with open mode 0
// (read: the whole file is loaded now) or 1 (write: kept in memory and stored
// when the stream is closed or destroyed). Empty when the Steam bridge is not
// live, the file is missing for reading, or the mode is another one.
std::shared_ptr<IStream> OpenSteamCloudFile(const std::string& name, int mode);

}  // namespace Internal
}  // namespace ZK_NS
