#include "Core/Source/GameObjects/Zoom/PopUpContent.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPopUpContent, CZoomContent, 0)

bool CPopUpContent::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CWidget> CPopUpContent::GetCloseButton() { return nullptr; }
void CPopUpContent::OnLoad() {  }

}  // namespace zk

namespace zk {
CPopUpContent::CPopUpContent() noexcept = default;
}  // namespace zk
