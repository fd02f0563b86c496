// CHighLightEx: its fields, showing and hiding, the fades, clicks and
// fast-forward, and the set-up of its overlay (HighLightExGeometry.cpp
// builds the overlay's geometry).

#include "Core/Source/GameObjects/Highlight/HighLightEx.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHighLightEx, CLogicObject, 0)

namespace {

// The blend mode of the overlay.
constexpr int kHighlightExBlendMode = 1;
// Click kinds that step the highlight forward: the left button and a touch.
constexpr int32_t kHighlightExLeftClick = 0;
constexpr int32_t kHighlightExTouchClick = 3;

CFieldRef g_highlightExMaxAlphaField;

bool HighlightExInEditor(const CHierarchyObject& object) { return object.IsInToolHierarchy(); }

vec2 HighlightExNativeSize() {
    const float* native = GetProjectNativeResolution();
    return vec2{native[0], native[1]};
}

}  // namespace

bool CHighLightEx::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHighLightEx;
    FieldTable<C> fields(type);
    fields.Field("Spot texture", &C::m_SpotTexture);
    fields.Field("Show time", &C::m_ShowTime);
    if (CClassField* field = fields.Field("Max alpha", &C::m_MaxAlpha).Get())
        g_highlightExMaxAlphaField.Assign(field->GetSelf());
    fields.Field("Hide on click", &C::m_HideOnClick);
    fields.Field("Fade time", &C::m_FadeTime);
    fields.Field("ParentObject", &C::m_ParentObject, kFieldFlag1);
    for (const char* event : {"OnShow", "OnStepForward", "OnHLFinished"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

void CHighLightEx::Invoke() {
    if (m_FadingIn || m_Active) return;
    ShowHighlight();
    m_FadingOut = false;
    m_Active = true;
    m_FadingIn = true;
    LockInventoryBar(true);
}

void CHighLightEx::RequestClose() {
    if (!m_Active || m_FadingOut) return;
    m_FadingIn = false;
    m_FadingOut = true;
}

void CHighLightEx::ShowHighlight() {
    // Where it shows does not depend on the move: a refused move leaves it
    // under its parent.
    if (HierarchyObjectPtr parent = CHUD::GetHighlightParent()) MoveUnder(parent);
    SetPivot(vec2{0.0f, 0.0f});
    const std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    SetPositionAbsolute(scene ? scene->SceneToScreen(vec2{0.0f, 0.0f}) : vec2{0.0f, 0.0f});
    const vec2 native = HighlightExNativeSize();
    SetWidth(native.x);
    SetHeight(native.y);
    Show();
}

void CHighLightEx::HideHighlight() {
    if (const std::shared_ptr<CHierarchyObject> parent = m_ParentObject.lock()) MoveUnder(parent->GetObjectSelf());
    const vec2 native = HighlightExNativeSize();
    SetWidth(native.x);
    SetHeight(native.y);
    SetPivot(vec2{0.0f, 0.0f});
    SetPositionAbsolute(vec2{0.0f, 0.0f});
    Hide();
    LockInventoryBar(false);
}

void CHighLightEx::MoveUnder(const HierarchyObjectPtr& parent) {
    // Already there: the hierarchy would refuse the move as a name clash.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !parent || (GetParentRaw() && GetParentRaw() == CHierarchyObject::From(parent))) return;
    hierarchy->MoveObject(GetObjectSelf(), parent, false);
}

void CHighLightEx::LockInventoryBar(bool lock) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return;
    if (lock)
        inventory->LockInventory(GetSelf());
    else
        inventory->UnlockInventory(GetSelf());
}

bool CHighLightEx::StepAlpha(float timeStep, bool in) {
    const float target = GetTargetAlpha();
    const float end = in ? target : 0.0f;
    if (m_FadeTime <= 0.0f) {
        m_Alpha = end;
        return true;
    }
    const float step = target * timeStep / m_FadeTime;
    m_Alpha += in ? step : -step;
    return in ? m_Alpha >= target : m_Alpha <= 0.0f;
}

void CHighLightEx::ApplyFadeColor() {
    const float target = GetTargetAlpha();
    color tint = GetColor();
    // A target of 0 shows nothing at any point of the fade.
    tint.a = target > 0.0f ? m_Alpha / target : 0.0f;
    SetColor(tint);
    ApplyOverlayAlpha();
}

void CHighLightEx::UpdateState(float timeStep) {
    if (!m_Active) return;
    if (m_FadingIn) {
        if (StepAlpha(timeStep, true)) {
            m_ShowTimeLeft = m_ShowTime;
            m_Alpha = GetTargetAlpha();
            m_FadingIn = false;
            FireActions("OnShow");
        }
        ApplyFadeColor();
    } else if (m_FadingOut) {
        if (StepAlpha(timeStep, false)) {
            m_Alpha = 0.0f;
            m_FadingOut = false;
            m_Active = false;
            HideHighlight();
            FireActions("OnHLFinished");
        }
        ApplyFadeColor();
    } else if (m_ShowTimeLeft > 0.0f) {
        m_ShowTimeLeft -= timeStep;
        if (m_ShowTimeLeft <= 0.0f) {
            RequestClose();
            m_ShowTimeLeft = 0.0f;
        }
    }
}

void CHighLightEx::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    UpdateState(timeStep);
}

void CHighLightEx::MouseClick(int32_t kind, const vec2& position) {
    CLogicObject::MouseClick(kind, position);
    if (kind != kHighlightExLeftClick && kind != kHighlightExTouchClick) return;
    if (m_HideOnClick) RequestClose();
    FireActions("OnStepForward");
}

bool CHighLightEx::IsBusy(float& remainingTime) {
    if (!m_Active) return CLogicObject::IsBusy(remainingTime);
    remainingTime = kBusyTime;
    return true;
}

void CHighLightEx::FastForward() {
    CLogicObject::FastForward();
    for (int step = 0; m_Active && step < kMaxFastForwardSteps; ++step) {
        UpdateState(kBusyTime);
        if (m_HideOnClick) RequestClose();
        FireActions("OnStepForward");
    }
}

void CHighLightEx::SetupOverlay() {
    // Set up once: a second set-up (a new object that is loaded later)
    // keeps the drawable it made.
    if (!m_Overlay) m_Overlay = CreateCustom2D();
    if (m_Overlay) {
        const vec2 native = HighlightExNativeSize();
        SetWidth(native.x);
        SetHeight(native.y);
        SetPivot(vec2{0.0f, 0.0f});
        SetPositionAbsolute(vec2{0.0f, 0.0f});
        m_Overlay->SetTextureName(m_SpotTexture);
        m_Overlay->SetAlphaMode(kHighlightExBlendMode);
        m_Overlay->SetVisible(IsVisible());
    }
    CollectSpots();
    BuildOverlayGeometry();
}

void CHighLightEx::ApplyOverlayAlpha() {
    if (!m_Overlay) return;
    color white;
    white.a = HighlightExInEditor(*this) ? GetTargetAlpha() : m_Alpha;
    m_Overlay->SetColor(white);
}

void CHighLightEx::UpdateGfxColor() {
    CLogicObject::UpdateGfxColor();
    ApplyOverlayAlpha();
}

void CHighLightEx::PreRender() {
    CHierarchyObject2D::PreRender();
    if (!m_Active && !HighlightExInEditor(*this)) return;
    BuildOverlayGeometry();
    ApplyOverlayAlpha();
}

void CHighLightEx::OnVisibilityChange() {
    CLogicObject::OnVisibilityChange();
    if (m_Overlay) m_Overlay->SetVisible(IsVisible());
}

void CHighLightEx::CollectSpots() {
    m_Spots.clear();
    for (CHierarchyObject* child : GetChildren())
        if (std::shared_ptr<CHighLightSpot> spot = rtti_pointer_cast<CHighLightSpot>(child->GetSelf()))
            m_Spots.push_back(std::move(spot));
}

bool CHighLightEx::AddChild(const HierarchyObjectPtr& child) {
    const bool added = CLogicObject::AddChild(child);
    CollectSpots();
    BuildOverlayGeometry();
    return added;
}

void CHighLightEx::RemChild(const HierarchyObjectPtr& child) {
    CLogicObject::RemChild(child);
    CollectSpots();
    // A highlight being torn down draws nothing more.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsFinalizing()) BuildOverlayGeometry();
}

void CHighLightEx::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    if (loading) return;
    SetObjectFlag(kNewHighlightObjectFlag, true);
    SetupOverlay();
}

void CHighLightEx::OnLoad() {
    CLogicObject::OnLoad();
    SetupOverlay();
    if (!HighlightExInEditor(*this)) Hide();
    m_ParentObject = GetParentRaw() ? GetParentRaw()->GetSelf() : std::shared_ptr<CRttiClass>();
}

void CHighLightEx::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CLogicObject::OnPropertyChange(field);
    if (HighlightExInEditor(*this) && g_highlightExMaxAlphaField.Is(field)) ApplyOverlayAlpha();
}

void CHighLightEx::Uninitialize() {
    m_Spots.clear();
    CHierarchyObject2D::Uninitialize();
}

}  // namespace zk
