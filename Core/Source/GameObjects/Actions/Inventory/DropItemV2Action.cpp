#include "Core/Source/GameObjects/Actions/Inventory/DropItemV2Action.h"

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Include/RTTI/ClassRegistration.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDropItemV2Action, CActionLogic, 0)

bool CDropItemV2Action::IsHeldItemRecord(const SActiveGesturesInfo& record) {
    std::shared_ptr<CWidget> widget = record.Widget.lock();
    if (!rtti_pointer_cast<CItemV2Widget>(widget)) return false;
    return record.Gestures.count(EGestureType::Drag) != 0 || record.Gestures.count(EGestureType::Grab) != 0;
}

bool CDropItemV2Action::DoFireAction() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (!manager) return false;
    std::vector<std::shared_ptr<SActiveGesturesInfo>> records;
    manager->GetActiveGestures(records);
    for (const auto& record : records) {
        if (!record || !IsHeldItemRecord(*record)) continue;
        manager->ResetInput();
        break;
    }
    return false;
}

}  // namespace zk
