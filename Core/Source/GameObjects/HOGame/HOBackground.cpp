// CHOBackground: its item list and its exclusion map.

#include "Core/Source/GameObjects/HOGame/HOBackground.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOBackground, CWidget, 0)

bool CHOBackground::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHOBackground::CHOBackground() noexcept = default;
CHOBackground::~CHOBackground() = default;

void CHOBackground::OnLoad() { CWidget::OnLoad(); }
void CHOBackground::CollectItems() {}
void CHOBackground::GetExcludedItems(const std::shared_ptr<CHOGameItem>&, std::vector<std::shared_ptr<CHOGameItem>>&) {}

}  // namespace zk
