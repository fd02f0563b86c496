// CMorphingObject: its fields, its show and hide cycle and its collection.

#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"
#include "Core/Source/Objects/Scenario.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMorphingObject, CPanel, 0)

bool CMorphingObject::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CMorphingObject::CMorphingObject() noexcept = default;
CMorphingObject::~CMorphingObject() = default;

void CMorphingObject::OnLoad() { CPanel::OnLoad(); }
void CMorphingObject::Uninitialize() { CPanel::Uninitialize(); }
void CMorphingObject::EnterLocation() { CPanel::EnterLocation(); }
void CMorphingObject::LeaveLocation() {}
void CMorphingObject::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
void CMorphingObject::GetSupportedGamepadActions(std::vector<int32_t>&) {}
bool CMorphingObject::OnGamepadAction(int32_t) { return false; }
void CMorphingObject::ShowEvent() {}
void CMorphingObject::HideEvent() {}
void CMorphingObject::AfterHideEvent() {}
void CMorphingObject::Collect() {}
bool CMorphingObject::IsCounted() const { return false; }
bool CMorphingObject::IsCollected() const { return false; }
void CMorphingObject::SetCollected(bool) {}
bool CMorphingObject::UsesSimpleFading() const { return true; }
void CMorphingObject::StopCycle() {}
void CMorphingObject::SnapShown() {}
void CMorphingObject::SnapHidden() {}
float CMorphingObject::BeginShow() { return 0.0f; }
float CMorphingObject::BeginHide() { return 0.0f; }
float CMorphingObject::DrawFraction() { return 0.0f; }

}  // namespace zk
