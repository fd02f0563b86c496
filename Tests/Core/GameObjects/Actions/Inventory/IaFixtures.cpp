#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace iatest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CIaUser, CGameObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CIaRecordingItem, CItem, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CIaCountingSlot, CInventorySlot, 0)

bool CIaUser::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIaUser> fields(type);
    fields.Plain("Events", "OnTest", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CIaRecordingItem::Collect(const SItemCollectRequest& request) {
    ++collects;
    lastRequest = request;
    return CItem::Collect(request);
}

}  // namespace iatest
