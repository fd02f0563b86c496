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

bool CItemV2Widget::SetInstance(const std::shared_ptr<CItemV2Instance>& instance) {
    if (!instance) return false;
    m_Instance = instance;
    return true;
}

std::shared_ptr<CItemV2Instance> CItemV2Widget::GetInstance() const { return m_Instance.lock(); }

void CItemV2Widget::GetExpectedGestures(std::set<int>& kinds) {
    CWidget::GetExpectedGestures(kinds);
    if (m_AllowDrag) kinds.insert(EGestureType::Drag);
    if (m_AllowGrab) kinds.insert(EGestureType::Grab);
}

void CItemV2Widget::MarkHeld() { CItemV2Instance::SetGrabbedInstance(GetInstance()); }

void CItemV2Widget::DragStart(SDragGestureEventInfo*) { MarkHeld(); }

void CItemV2Widget::DragEnd(SDragGestureEventInfo*) { ReturnToOwner(); }

void CItemV2Widget::DragCancel(SDragGestureEventInfo*) { ReturnToOwner(); }

void CItemV2Widget::GrabStart(SGrabGestureEventInfo*) { MarkHeld(); }

void CItemV2Widget::GrabEnd(SGrabGestureEventInfo*) { ReturnToOwner(); }

void CItemV2Widget::GrabCancel(SGrabGestureEventInfo*) { ReturnToOwner(); }

void CItemV2Widget::ReturnToOwner() {
    std::shared_ptr<CItemV2Instance> instance = GetInstance();
    if (instance && CItemV2Instance::GetGrabbedInstance() == instance) CItemV2Instance::SetGrabbedInstance(nullptr);
    std::shared_ptr<CItemV2Owner> owner = instance ? instance->GetOwner() : nullptr;
    if (!owner) return;
    if (GetParent() != owner) MoveTo(owner, false);
    SetPosition(vec2{0.0f, 0.0f});
}

namespace {
bool g_itemWidgetHoverEnabled = true;
}  // namespace

void SetItemWidgetHoverEnabled(bool enabled) { g_itemWidgetHoverEnabled = enabled; }

bool IsItemWidgetHoverEnabled() { return g_itemWidgetHoverEnabled; }

}  // namespace zk
