// The build system on demand: one lives while someone holds it.
#include "Core/Source/BuildSystem/BuildSystem.h"
#include "Core/Source/Services/ServiceTable.h"

namespace zk {

std::shared_ptr<IBuildSystem> GetBuildSystem() {
    return LivingService<IBuildSystem>(&SServiceTable::livingBuildSystem,
                                       [] { return std::make_shared<CBuildSystem>(); });
}

}  // namespace zk
