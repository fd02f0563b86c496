// The page generator above an objective, found or kept.

#include "Core/Source/GameObjects/Actions/Diary/DiaryActionLookups.h"

#include "Core/Source/GameObjects/Diary/DiaryAncestorLookup.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"

namespace zk::DiaryActions {

std::shared_ptr<CDiaryPageGenerator> FindPageGeneratorAbove(const std::shared_ptr<CDiaryObjective>& objective) {
    if (!objective) return nullptr;
    return HierarchyObjectAs<CDiaryPageGenerator>(objective->FindAncestor(CDiaryPageGenerator::GetStaticTypeInfo()));
}

std::shared_ptr<CDiaryPageGenerator> KeepPageGenerator(reference_ptr<CDiaryPageGenerator>& kept,
                                                       const std::shared_ptr<CDiaryObjective>& objective) {
    return objective ? KeepNearestAncestor(*objective, kept) : kept.lock();
}

}  // namespace zk::DiaryActions
