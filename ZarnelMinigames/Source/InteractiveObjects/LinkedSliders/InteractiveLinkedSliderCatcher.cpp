// The slider catcher's class definition and its forwarded click.

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSliderCatcher.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveLinkedSliderCatcher, CWidget, 0)

bool CInteractiveLinkedSliderCatcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveLinkedSliderCatcher;
    FieldTable<C> fields(type);
    fields.Field("Connected slider", &C::m_ConnectedSlider);
    return true;
}

CInteractiveLinkedSliderCatcher::~CInteractiveLinkedSliderCatcher() { m_ConnectedSlider.reset(); }

void CInteractiveLinkedSliderCatcher::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    // The slider takes the point in the catcher's parent space; the two
    // spaces agree when catcher and slider share a parent.
    if (std::shared_ptr<CInteractiveLinkedSlider> slider = m_ConnectedSlider.lock())
        slider->ClickAt(GlobalToParent(position, false));
}

}  // namespace zk
