#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomSwitcher, CGameObject, 0)

bool CZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomSwitcher::SwitchToTarget() {  }
bool CZoomSwitcher::CheckConditions() { return false; }
void CZoomSwitcher::OnContentExpired() {  }
void CZoomSwitcher::OnContentHidden() {  }
std::string CZoomSwitcher::GetHintImage() { return {}; }
float CZoomSwitcher::GetItemDragOpenDelay() { return 0; }
void CZoomSwitcher::DraggedOverEvent() {  }
bool CZoomSwitcher::PassesOpenZoomRule() { return false; }
void CZoomSwitcher::Update(float /*timeStep*/) {  }
void CZoomSwitcher::OnLoad() {  }
void CZoomSwitcher::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {  }
void CZoomSwitcher::Uninitialize() {  }
void CZoomSwitcher::RefreshGfx(bool /*force*/) {  }
void CZoomSwitcher::UpdateGfxColor() {  }
void CZoomSwitcher::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {  }
void CZoomSwitcher::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
void CZoomSwitcher::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CZoomSwitcher::OnGamepadAction(int32_t /*action*/) { return false; }
void CZoomSwitcher::OnItemDragEnter(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomSwitcher::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomSwitcher::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomSwitcher::OnItemDropped(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
bool CZoomSwitcher::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
bool CZoomSwitcher::IsActive() { return false; }
void CZoomSwitcher::UseOnObject(const std::shared_ptr<CWidget>& /*item*/) {  }
bool CZoomSwitcher::OpenWithItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
void CZoomSwitcher::UpdateGlow(float /*timeStep*/) {  }
void CZoomSwitcher::ApplyGlowColor() {  }

}  // namespace zk

namespace zk {
void CZoomSwitcher::MouseLeave(const HierarchyObjectPtr&, const vec2&) {}
}  // namespace zk
