// The page generator above an objective.

#include "Core/Source/GameObjects/Actions/Diary/DiaryActionLookups.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"

namespace zk::DiaryActions {

std::shared_ptr<CDiaryPageGenerator> FindPageGeneratorAbove(const std::shared_ptr<CDiaryObjective>& objective) {
    if (!objective) return nullptr;
    for (HierarchyObjectPtr at = objective->GetParent(); at; at = at->GetParent()) {
        CHierarchyObject* raw = CHierarchyObject::From(at);
        if (auto generator = raw ? rtti_pointer_cast<CDiaryPageGenerator>(raw->GetSelf()) : nullptr) return generator;
    }
    return nullptr;
}

}  // namespace zk::DiaryActions
