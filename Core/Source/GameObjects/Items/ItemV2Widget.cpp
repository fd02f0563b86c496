#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Widget, CWidget, 0)

namespace {

// A held item whose widget has the scene-drag flag makes its grab a drag of
// the scene for the 2D scenes' view gestures.
class CItemV2SceneViewQueries : public ISceneViewQueries {
public:
    bool IsHeldItemSceneDrag() override {
        std::shared_ptr<CItemV2Instance> held = CItemV2Instance::GetHeldInstance();
        std::shared_ptr<CItemV2Widget> widget = held ? held->GetWidget(false) : nullptr;
        return widget && widget->GetSceneDragFlag();
    }
};

}  // namespace

ZK_SCENE_VIEW_QUERIES(CItemV2SceneViewQueries);

bool CItemV2Widget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Widget;
    FieldTable<C> fields(type);
    fields.Field("Instance", &C::m_Instance);
    fields.Field("Allow Drag", &C::m_AllowDrag);
    fields.Field("Allow Grab", &C::m_AllowGrab);
    fields.Field("Allow Click", &C::m_AllowClick);
    return true;
}

}  // namespace zk

namespace zk {

bool CItemV2Widget::IsBusy(float& /*remainingTime*/) { return false; }
void CItemV2Widget::FastForward() {}
bool CItemV2Widget::HitTest(const vec2& /*point*/) { return false; }
void CItemV2Widget::Update(float /*timeStep*/) { m_HeldLookApplied = m_Dragged || m_Grabbed; }
void CItemV2Widget::OnCreate(bool /*loading*/) {}
void CItemV2Widget::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {}
void CItemV2Widget::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {}
void CItemV2Widget::MouseLeave(const HierarchyObjectPtr& /*next*/, const vec2& /*position*/) {}
void CItemV2Widget::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {}
void CItemV2Widget::GetExpectedGestures(std::set<int>& /*kinds*/) {}
void CItemV2Widget::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {}
bool CItemV2Widget::OnGamepadAction(int32_t /*action*/) { return false; }
void CItemV2Widget::SetActiveAreaOffset(const vec2& /*offset*/) {}
bool CItemV2Widget::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
bool CItemV2Widget::SetInstance(const std::shared_ptr<CItemV2Instance>& /*instance*/) { return false; }
bool CItemV2Widget::SelectAppearance(int32_t /*kind*/, bool /*fallBackToDefault*/) { return false; }
bool CItemV2Widget::RefreshAppearance() { return false; }
void CItemV2Widget::StartDropFlight() {}
void CItemV2Widget::StartInsertFlight() {}
bool CItemV2Widget::StartFlyEffect() { return false; }
void CItemV2Widget::StopFlyEffect() {}
void CItemV2Widget::SetAppearanceVisible(bool /*visible*/) {}
std::shared_ptr<CItemV2Instance> CItemV2Widget::GetInstance() { return nullptr; }
std::shared_ptr<CItemV2Owner> CItemV2Widget::GetOwner() { return nullptr; }
std::shared_ptr<CHierarchyObject2D> CItemV2Widget::GetHintTarget() { return nullptr; }
void CItemV2Widget::FitAppearance() {}
void CItemV2Widget::ApplyHover() { m_HoverShown = m_HoverWanted; }
void CItemV2Widget::KeepInsideScene(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Widget::ClearInstance() {}
void CItemV2Widget::RemoveAppearance() {}
void CItemV2Widget::ShowHover(const std::shared_ptr<CItemV2Owner>& /*owner*/) {}
void CItemV2Widget::HideHover(const std::shared_ptr<CItemV2Owner>& /*owner*/) {}
void CItemV2Widget::OnFlightEnd() {}
std::shared_ptr<CItemV2Appearance> CItemV2Widget::GetAppearance() { return nullptr; }
std::shared_ptr<CItemV2Flight> CItemV2Widget::GetFlight() { return nullptr; }
std::shared_ptr<CParticleEffect2D> CItemV2Widget::GetFlyEffect() { return nullptr; }
void CItemV2Widget::SetKeepLookWhileHeld(bool /*keep*/) {}
bool CItemV2Widget::GetKeepLookWhileHeld() { return false; }
void CItemV2Widget::ShowLook(const std::shared_ptr<CItemV2Appearance>& /*look*/) {}
void CItemV2Widget::ApplyLookVisibility() {}
void CItemV2Widget::StartFlight() {}

}  // namespace zk
