#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"

#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomBackground, CPanel, 0)

bool CZoomBackground::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomBackground::UseOnObject(const std::shared_ptr<CItem>& /*item*/) {  }
void CZoomBackground::OnLoad() {  }
void CZoomBackground::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
void CZoomBackground::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CZoomBackground::OnGamepadAction(int32_t /*action*/) { return false; }
void CZoomBackground::OnItemDragEnter(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomBackground::OnItemDropped(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
bool CZoomBackground::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }

// --- The blurred picture behind the zoom ---

void CZoomBackground::SetBlurRenderElement(const std::shared_ptr<IGfxRenderTexture>& element) {
    const std::string* name = element ? element->GetName() : nullptr;
    // Kept only while the panel shows it: the zoom scene names the texture
    // first, then hands the element over.
    if (name && *name == GetTextureName())
        m_BlurRenderElement = element;
    else
        m_BlurRenderElement.reset();
}

void CZoomBackground::SetTextureName(const std::string& name) {
    CPanel::SetTextureName(name);
    if (!m_BlurRenderElement) return;
    const std::string* kept = m_BlurRenderElement->GetName();
    if (!kept || *kept != name) m_BlurRenderElement.reset();
}

void CZoomBackground::LeaveLocation() {
    CPanel::LeaveLocation();
    m_BlurRenderElement.reset();
}

}  // namespace zk
