// The item widget's class definition, its binding to an item and the looks
// it shows (the copy of one of the definition's looks, scaled to the widget,
// and the hot spot taken from it), its life cycle and the class-wide
// keep-look switch.
//
// Other bodies: ItemV2WidgetHover.cpp (hover, offered gestures, click and
// gamepad), ItemV2WidgetFlights.cpp (flights, the fly effect, the scene
// bounds), ItemV2WidgetGestures.cpp (drag, grab, drop and release).

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Flight.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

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

// The keep-look switch of every item widget; main thread only.
bool g_itemV2WidgetKeepLook = true;

}  // namespace

ZK_SCENE_VIEW_QUERIES(CItemV2SceneViewQueries);

bool CItemV2Widget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Widget;
    FieldTable<C> fields(type);
    fields.Field("Instance", &C::m_Instance);
    fields.Field("Appearance", &C::m_Appearance);
    fields.Field("Current Hotspot", &C::m_CurrentHotspot);
    fields.Field("Selected Appearance", &C::m_SelectedAppearance);
    fields.Field("Appearance Visible", &C::m_AppearanceVisible);
    fields.Field("Allow Drag", &C::m_AllowDrag);
    fields.Field("Allow Grab", &C::m_AllowGrab);
    fields.Field("Allow Click", &C::m_AllowClick);
    return true;
}

// --- Binding and looks ---

bool CItemV2Widget::SetInstance(const std::shared_ptr<CItemV2Instance>& instance) {
    if (!instance) return false;
    ClearInstance();
    m_Instance = instance;
    std::shared_ptr<CItemV2Def> definition = instance->GetDefinition();
    std::shared_ptr<CItemV2Appearance> look = definition ? definition->GetDefaultAppearance() : nullptr;
    if (look) {
        m_SelectedAppearance = kDefaultAppearance;
        ShowLook(look);
    }
    return true;
}

bool CItemV2Widget::SelectAppearance(int32_t kind, bool fallBackToDefault) {
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    if (!item) return false;
    if (kind == m_SelectedAppearance) {
        FitAppearance();
        return true;
    }
    std::shared_ptr<CItemV2Def> definition = item->GetDefinition();
    std::shared_ptr<CItemV2Appearance> look = definition ? definition->GetAppearance(kind, fallBackToDefault) : nullptr;
    if (!look) return false;
    RemoveAppearance();
    m_SelectedAppearance = kind;
    ShowLook(look);
    return true;
}

// The refreshed look keeps the kind it was asked for in "Selected
// Appearance", or 0 when only the default look answered.
bool CItemV2Widget::RefreshAppearance() {
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    std::shared_ptr<CItemV2Def> definition = item ? item->GetDefinition() : nullptr;
    if (!definition) return false;
    int32_t kind = m_SelectedAppearance;
    std::shared_ptr<CItemV2Appearance> look = definition->GetAppearance(kind, true);
    if (!look) {
        kind = kDefaultAppearance;
        m_SelectedAppearance = kind;
        look = definition->GetAppearance(kind, true);
    }
    if (!look) return false;
    RemoveAppearance();
    m_SelectedAppearance = kind;
    ShowLook(look);
    return true;
}

void CItemV2Widget::ShowLook(const std::shared_ptr<CItemV2Appearance>& look) {
    std::shared_ptr<CItemV2Appearance> copy = CloneObject<CItemV2Appearance>(look, GetObjectSelf());
    if (!copy) return;
    m_Appearance = copy;
    copy->SetPosition(vec2{0.0f, 0.0f});
    ApplyLookVisibility();
    FitAppearance();
}

void CItemV2Widget::ApplyLookVisibility() {
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance())
        look->SetVisible(m_AppearanceVisible && !m_HeldLookApplied);
}

void CItemV2Widget::SetAppearanceVisible(bool visible) {
    m_AppearanceVisible = visible;
    ApplyLookVisibility();
}

void CItemV2Widget::FitAppearance() {
    std::shared_ptr<CItemV2Appearance> look = GetAppearance();
    if (!look) return;
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    std::shared_ptr<CItemV2Def> definition = item ? item->GetDefinition() : nullptr;
    const bool fixedAspect = definition && definition->HasFixedAspectRatio();
    const float lookWidth = look->GetWidth();
    const float lookHeight = look->GetHeight();
    vec2 scale{lookWidth == 0.0f ? 1.0f : GetWidth() / lookWidth, lookHeight == 0.0f ? 1.0f : GetHeight() / lookHeight};
    if (fixedAspect) scale.x = scale.y = std::min(scale.x, scale.y);
    look->SetScale(scale);
    look->SetPosition(vec2{0.0f, 0.0f});
    // The look's hot spot, counted from its pivot, in the widget's frame
    // counted from the widget's pivot.
    const vec2 global = look->LocalToGlobal(look->GetHotspotOffset(), false);
    m_CurrentHotspot = GlobalToLocal(global, false);
}

void CItemV2Widget::ClearInstance() {
    m_Instance.reset();
    RemoveAppearance();
}

void CItemV2Widget::RemoveAppearance() {
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance())
        if (CHierarchy* hierarchy = look->GetHierarchyRaw()) hierarchy->DestroyObject(look->GetObjectSelf());
    m_Appearance.reset();
    m_SelectedAppearance = kDefaultAppearance;
}

std::shared_ptr<CItemV2Instance> CItemV2Widget::GetInstance() { return m_Instance.lock(); }

std::shared_ptr<CItemV2Owner> CItemV2Widget::GetOwner() {
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    return item ? item->GetOwner() : nullptr;
}

// Hints point at the look's own target; the widget stands in while there is
// no look (or the look has no target).
std::shared_ptr<CHierarchyObject2D> CItemV2Widget::GetHintTarget() {
    std::shared_ptr<CItemV2Appearance> look = GetAppearance();
    if (std::shared_ptr<CHierarchyObject2D> target = look ? look->GetHintTarget() : nullptr) return target;
    return rtti_pointer_cast<CHierarchyObject2D>(GetSelf());
}

std::shared_ptr<CItemV2Appearance> CItemV2Widget::GetAppearance() { return m_Appearance.lock(); }

std::shared_ptr<CItemV2Flight> CItemV2Widget::GetFlight() { return m_Flight.lock(); }

std::shared_ptr<CParticleEffect2D> CItemV2Widget::GetFlyEffect() { return m_FlyEffect.lock(); }

void CItemV2Widget::SetKeepLookWhileHeld(bool keep) { g_itemV2WidgetKeepLook = keep; }

bool CItemV2Widget::GetKeepLookWhileHeld() { return g_itemV2WidgetKeepLook; }

// --- Life cycle ---

bool CItemV2Widget::IsBusy(float& remainingTime) {
    if (m_Flying) return true;
    return CWidget::IsBusy(remainingTime);
}

void CItemV2Widget::FastForward() {
    CWidget::FastForward();
    if (!m_Flying) return;
    if (std::shared_ptr<CItemV2Flight> flight = GetFlight()) {
        if (!flight->IsFinished()) flight->Finish();
        if (CHierarchy* hierarchy = flight->GetHierarchyRaw()) hierarchy->DestroyObject(flight->GetObjectSelf());
    }
    OnFlightEnd();
}

// The hit mask of the shown look, when it has one, decides within the
// widget's own area.
bool CItemV2Widget::HitTest(const vec2& point) {
    if (!CWidget::HitTest(point)) return false;
    std::shared_ptr<CItemV2Appearance> look = GetAppearance();
    if (look && !look->GetHitmapFile().empty()) return look->HitTestAt(point);
    return true;
}

void CItemV2Widget::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (m_Flying) {
        std::shared_ptr<CItemV2Flight> flight = GetFlight();
        if (!flight) {
            OnFlightEnd();
        } else if (flight->IsFinished()) {
            if (CHierarchy* hierarchy = flight->GetHierarchyRaw()) hierarchy->DestroyObject(flight->GetObjectSelf());
            OnFlightEnd();
        }
    }
    // While the cursor animation plays, a held item's look hides.
    const bool held = (m_Dragged || m_Grabbed) && !g_itemV2WidgetKeepLook;
    if (held == m_HeldLookApplied) return;
    m_HeldLookApplied = held;
    if (!m_AppearanceVisible) return;
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->SetVisible(!held);
}

void CItemV2Widget::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) SetPivotInCenter(true);
}

void CItemV2Widget::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (field && (field == GetWidthField() || field == GetHeightField())) FitAppearance();
}

void CItemV2Widget::SetActiveAreaOffset(const vec2& offset) {
    CWidget::SetActiveAreaOffset(offset);
    FitAppearance();
}

bool CItemV2Widget::UseItem(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<CItemV2Owner> owner = GetOwner();
    return owner ? owner->UseItem(item) : false;
}

}  // namespace zk
