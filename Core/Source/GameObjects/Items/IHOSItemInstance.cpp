#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemInstance, CItemV2Instance, 0)

bool CIHOSItemInstance::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CIHOSItemInstance::IsClickable() { return false; }
bool CIHOSItemInstance::CanCollect() { return false; }

}  // namespace zk
