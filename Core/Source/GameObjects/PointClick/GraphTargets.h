#pragma once
// What the graph actions and the in-node condition share: the character
// they drive ("Target Character", else the default graph character) and the
// switching of a node's or connection's "Active" with its change notice.

#include "Core/Source/GameObjects/PointClick/GraphCharacter.h"
#include "Include/Reference/ReferencePtr.h"
#include "Include/RTTI/FieldTable.h"

#include <memory>

namespace zk {

class CGraphConnection;
class CGraphNode;

inline std::shared_ptr<CGraphCharacter> ResolveGraphCharacter(const reference_ptr<CGraphCharacter>& reference) {
    std::shared_ptr<CGraphCharacter> character = reference.lock();
    return character ? character : CGraphCharacter::GetInstance();
}

// Sets "Active" when it differs and tells the target which field changed.
bool SwitchGraphNode(const reference_ptr<CGraphNode>& reference, bool active);
bool SwitchGraphConnection(const reference_ptr<CGraphConnection>& reference, bool active);

// "Target Character" and "Target Node", in that order.
template <class C>
void DeclareCharacterNodeFields(FieldTable<C>& fields) {
    fields.Field("Target Character", &C::m_TargetCharacter);
    fields.Field("Target Node", &C::m_TargetNode);
}

}  // namespace zk
