// The chain operations through which every object plays and declares the
// project's mechanics sounds.

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

namespace zk {

void CHierarchyObject::RegisterMechanicsSound(const std::string& name) {
    if (m_Hierarchy && m_Hierarchy->IsToolHierarchy()) zk::RegisterMechanicsSound(name);
}

bool CHierarchyObject::PlayMechanicsSound(const std::string& name) {
    // A fast-forward replays the game silently.
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(*this);
    if (project && project->IsFastForwarding()) return true;
    if (m_Hierarchy && m_Hierarchy->IsFastForwarding()) return true;
    return zk::PlayMechanicsSound(name);
}

}  // namespace zk
