#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomBackground, CPanel, 0)

bool CZoomBackground::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomBackground::UseOnObject(const std::shared_ptr<CItem>& /*item*/) {  }
void CZoomBackground::SetBlurRenderElement(const std::shared_ptr<IGfxRenderTexture>& /*element*/) {  }
void CZoomBackground::OnLoad() {  }
void CZoomBackground::LeaveLocation() {  }
void CZoomBackground::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
void CZoomBackground::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CZoomBackground::OnGamepadAction(int32_t /*action*/) { return false; }
void CZoomBackground::OnItemDragEnter(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDropped(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
bool CZoomBackground::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
void CZoomBackground::SetTextureName(const std::string& /*name*/) {  }

}  // namespace zk
