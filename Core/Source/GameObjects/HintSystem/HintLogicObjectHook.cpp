// CHintLogicObjectHook: registered without fields; the reflection factory
// makes and names hooks loaded from hierarchy files.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHintLogicObjectHook, CHierarchyObject, 0)

}  // namespace zk
