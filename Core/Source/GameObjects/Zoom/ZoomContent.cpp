#include "Core/Source/GameObjects/Zoom/ZoomContent.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomContent, CLogicObject, 0)

bool CZoomContent::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomContent::NotifyShown() {  }
void CZoomContent::NotifyHiding() {  }
void CZoomContent::NotifyHidden() {  }
void CZoomContent::AddToZoomScene(const std::shared_ptr<CZoomScene>& /*scene*/) {  }
void CZoomContent::ReturnToContentNode() {  }
void CZoomContent::PlayCloseSound() {  }
void CZoomContent::DecExpiredCounter() {  }
void CZoomContent::FakeDecExpiredCounter() {  }
void CZoomContent::Expire() {  }
std::shared_ptr<CZoomScene> CZoomContent::GetZoomScene() { return nullptr; }
std::shared_ptr<CWidget> CZoomContent::GetCloseButton() { return nullptr; }
void CZoomContent::Show(const std::shared_ptr<CHierarchyObject>& /*source*/) {  }
std::shared_ptr<CZoomFrame> CZoomContent::GetConnectedTemplate() { return nullptr; }
std::shared_ptr<CWidget> CZoomContent::SearchCloseButton(const std::shared_ptr<CHierarchyObject>& /*root*/) { return nullptr; }
bool CZoomContent::NotifyChildren(bool /*shown*/) { return false; }
bool CZoomContent::ContainsHOInstance() { return false; }
bool CZoomContent::IsVisible() { return false; }
bool CZoomContent::IsEnabled() { return false; }
bool CZoomContent::IsInputEnabled() { return false; }
bool CZoomContent::IsOpenedZoom() { return false; }
void CZoomContent::Show() {  }
void CZoomContent::Hide() {  }
void CZoomContent::OnVisibilityChange() {  }
void CZoomContent::LoadResources() {  }
void CZoomContent::UnloadResources() {  }
void CZoomContent::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {  }
void CZoomContent::OnCreate(bool /*loading*/) {  }
void CZoomContent::OnLoad() {  }
void CZoomContent::DeclareTriggers() {  }
void CZoomContent::ConvertFrameType() {  }

}  // namespace zk

namespace zk {
CZoomContent::CZoomContent() noexcept = default;
}  // namespace zk
