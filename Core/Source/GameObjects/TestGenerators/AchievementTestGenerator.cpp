// CAchievementTestGenerator: its saved flag and the entry that sets it.

#include "Core/Source/GameObjects/TestGenerators/AchievementTestGenerator.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAchievementTestGenerator, CWidget, 0)

bool CAchievementTestGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAchievementTestGenerator;
    FieldTable<C> fields(type);
    fields.Field("Init", &C::m_Init, kFieldFlag1);
    return true;
}

void CAchievementTestGenerator::EnterLocation() {
    CWidget::EnterLocation();
    // The tool mode flag (editor mode) of the hierarchy marks hierarchies
    // made by the tools; only play hierarchies count.
    if (GetHierarchyRaw() && !IsInToolHierarchy()) m_Init = true;
}

}  // namespace zk
