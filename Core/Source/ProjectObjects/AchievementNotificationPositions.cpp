// The achievements node tells each service it lists where that service
// presents its own achievement notifications.

#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Services/FeaturePackServices.h"

namespace zk {

void CProject_Achievements::ApplyNotificationPositions() {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindField("Notification Positions") : nullptr;
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(listed->GetObject(i));
        std::shared_ptr<CServiceNotificationPositionPair> pair =
            object ? rtti_pointer_cast<CServiceNotificationPositionPair>(object->GetSelf()) : nullptr;
        if (!pair) continue;
        if (std::shared_ptr<IFeaturePackService> service = pair->GetService())
            service->SetNotificationPosition(pair->GetPosition());
    }
}

}  // namespace zk
