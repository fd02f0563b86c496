// CActionKey: registration of the scenario elements' common base.

#include "Core/Source/Objects/ActionKey.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Abstract for the tools (0x4), and flagged 0x8.
ZK_RTTI_IMPLEMENT_NO_FIELDS(CActionKey, CHierarchyObject, kClassAbstract | kClassFlag8)

}  // namespace zk
