// The texture and resource information managers as the engine root
// publishes them in the service table.
#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"

#include "Core/Source/Services/ServiceTable.h"

namespace zk {

std::shared_ptr<CTextureInformationManager> CTextureInformationManager::GetInstance() {
    return std::dynamic_pointer_cast<CTextureInformationManager>(
        ReadService(&SServiceTable::textureInformationManager));
}

std::shared_ptr<CResourceInformationManager> CResourceInformationManager::GetInstance() {
    return std::dynamic_pointer_cast<CResourceInformationManager>(
        ReadService(&SServiceTable::resourceInformationManager));
}

}  // namespace zk
