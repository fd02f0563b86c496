// CHOMechanics: its grouped fields and its few queries.

#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOMechanics, CHierarchyObject, 0)

bool CHOMechanics::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHOMechanics::CHOMechanics() noexcept = default;
CHOMechanics::~CHOMechanics() = default;

std::shared_ptr<CHOPunishSettings> CHOMechanics::GetPunishSettings() { return m_PunishSettings.lock(); }
bool CHOMechanics::IsSmartLabelList() const { return false; }
std::shared_ptr<CAnimationTemplate> CHOMechanics::GetPickAnimation() const { return m_PickAnimation.lock(); }
std::shared_ptr<CHOList> CHOMechanics::GetDefaultList() const { return m_DefaultHOList.lock(); }
std::shared_ptr<CBackSwitcher> CHOMechanics::GetBackSwitcher() const { return m_BackSwitcher.lock(); }
std::shared_ptr<CPanel> CHOMechanics::GetSonarPanel() const { return m_SonarPanel.lock(); }

}  // namespace zk
