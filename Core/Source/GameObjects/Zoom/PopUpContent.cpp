// CPopUpContent: the pop-up sounds, images that load only while it shows,
// and the close button inside the pop-up itself.

#include "Core/Source/GameObjects/Zoom/PopUpContent.h"

#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPopUpContent, CZoomContent, 0)

bool CPopUpContent::DeclareFields(const ClassTypeInfoPtr&) { return true; }

CPopUpContent::CPopUpContent() noexcept {
    m_OpenSound = "Pop-Up_in_Generic";
    m_CloseSound = "Pop-Up_out_Generic";
}

std::shared_ptr<CWidget> CPopUpContent::GetCloseButton() {
    return SearchCloseButton(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

void CPopUpContent::OnLoad() {
    m_GraphicsFollowVisibility = true;
    CZoomContent::OnLoad();
}

}  // namespace zk
