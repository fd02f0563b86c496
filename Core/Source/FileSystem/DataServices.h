#pragma once
// Start-up and shut-down of the engine root's data services (the getters are
// declared in Morl.h).

#include "Core/Source/Morl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// Installs (or, with empty pointers, releases) the services the getters
// hand out.
void SetDataServices(std::shared_ptr<IConfig> config, std::shared_ptr<IFileSystem> fileSystem);

}  // namespace zk
