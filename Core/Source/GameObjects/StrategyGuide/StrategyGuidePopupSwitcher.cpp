// CStrategyGuidePopupSwitcher: the class definition and the hand-over of the
// full-size image to the pop-up.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePopupSwitcher.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CStrategyGuidePopupSwitcher, CPopupSwitcher, 0)

CStrategyGuidePopupSwitcher::~CStrategyGuidePopupSwitcher() = default;

void CStrategyGuidePopupSwitcher::SwitchToTarget() {
    if (std::shared_ptr<CZoomContent> content = m_Target.lock()) content->SetTextureName(m_ImageName);
    CPopupSwitcher::SwitchToTarget();
}

}  // namespace zk
