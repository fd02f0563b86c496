#include "Core/Source/GameObjects/PointClick/GraphTargets.h"

#include "Core/Source/GameObjects/PointClick/GraphConnection.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"

namespace zk {

namespace {

template <class T>
bool SwitchActive(const std::shared_ptr<T>& target, bool active) {
    if (!target) return false;
    if (target->m_Active == active) return true;
    target->m_Active = active;
    target->FirePropertyChange(T::GetActiveField());
    return true;
}

}  // namespace

bool SwitchGraphNode(const reference_ptr<CGraphNode>& reference, bool active) {
    return SwitchActive(reference.lock(), active);
}

bool SwitchGraphConnection(const reference_ptr<CGraphConnection>& reference, bool active) {
    return SwitchActive(reference.lock(), active);
}

}  // namespace zk
