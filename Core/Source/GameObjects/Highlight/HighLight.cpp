// CHighLight: the class definition, creation, loading, editing, location
// entry and exit, and the legacy text fields older files carry.

#include "Core/Source/GameObjects/Highlight/HighLight.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHighLight, CLogicObject, 0)

namespace {

CFieldRef g_hlBackgroundTextureField;
CFieldRef g_hlSpotTextureField;
CFieldRef g_hlRadiusField;
CFieldRef g_hlOffsetField;
CFieldRef g_hlTargetField;

void RememberHighlightField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CHighLight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHighLight;
    FieldTable<C> fields(type);
    RememberHighlightField(fields.Field("Target", &C::m_Target), g_hlTargetField);
    RememberHighlightField(fields.Field("Offset", &C::m_Offset), g_hlOffsetField);
    RememberHighlightField(fields.Field("Radius", &C::m_Radius), g_hlRadiusField);
    fields.Field("Show Speed", &C::m_ShowSpeed);
    fields.Field("Text enter delay", &C::m_TextEnterDelay);
    fields.Field("Show time", &C::m_ShowTime);
    fields.Field("Max alpha", &C::m_MaxAlpha);
    fields.Field("Delay time", &C::m_DelayTime);
    fields.Field("Label", &C::m_Label);
    RememberHighlightField(
        fields.Field("Background texture", &C::m_BackgroundTexture, kFieldResourceName).FileFilter(kImageFileFilter),
        g_hlBackgroundTextureField);
    RememberHighlightField(
        fields.Field("Spot texture", &C::m_SpotTexture, kFieldResourceName).FileFilter(kImageFileFilter),
        g_hlSpotTextureField);
    fields.Field("Fade time", &C::m_FadeTime);
    fields.Field("Follow the cursor", &C::m_FollowTheCursor);
    fields.Field("Move HL to HUD", &C::m_MoveHLToHUD);
    fields.Field("Flashlight Spot", &C::m_FlashlightSpot);
    fields.Field("Catch input", &C::m_CatchInput);
    fields.Field("Flashlight follow Speed", &C::m_FlashlightFollowSpeed);
    fields.Field("HL Active", &C::m_HLActive, kFieldFlag1);
    fields.Field("ParentObject", &C::m_ParentObject, kFieldFlag1);
    for (const char* event : {"DoFlashlightDrop", "OnShow", "OnHLFinished", "OnDropFlashlight",
                              "OnFlashlightReachTarget", "OnFlashlightTargetOutOfReach"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "OnAnyItemSelected", &C::OnAnyItemSelected, 0);
    return true;
}

CHighLight::CHighLight() noexcept = default;

CHighLight::~CHighLight() = default;

bool CHighLight::InEditor() const { return IsInToolHierarchy(); }

float CHighLight::GetTargetAlpha() const {
    return m_BackgroundTexture.empty() ? static_cast<float>(m_MaxAlpha) / 255.0f : 1.0f;
}

void CHighLight::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    if (loading) return;
    // A new highlight: the scene graph's bit 0x4 and plain alpha blending.
    m_BoolFields |= kForceColorBit;
    SetAlphaMode(1);
    CreateOverlay();
}

void CHighLight::OnLoad() {
    CLogicObject::OnLoad();
    CreateOverlay();
    if (!m_HLActive && !InEditor()) Hide();
    MigrateLegacyText();
}

void CHighLight::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CLogicObject::OnPropertyChange(field);
    if (!InEditor()) return;
    if (g_hlBackgroundTextureField.Is(field) || g_hlSpotTextureField.Is(field)) {
        SetupOverlay();
    } else if (g_hlRadiusField.Is(field) || g_hlOffsetField.Is(field) || g_hlTargetField.Is(field) ||
               (field && field == CPanel::GetAlphaBlendModeField())) {
        BuildOverlayGeometry(false);
    }
}

void CHighLight::OnVisibilityChange() {
    CLogicObject::OnVisibilityChange();
    if (m_Overlay) m_Overlay->SetVisible(IsVisible());
}

void CHighLight::EnterLocation() {
    CLogicObject::EnterLocation();
    if (!InEditor()) {
        if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance())
            inventory->TryConnectUniqueTriggerTo("OnItemPickFromInv", GetSelf(), "OnAnyItemSelected");
    }
    if (m_HLActive) Invoke();
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (scene && m_FollowTheCursor) scene->AddDragBlocker(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    m_ScaleReference = GlobalToLocal(vec2{100.0f, 1.0f}, false).x;
    if (m_ScaleReference == 0.0f) m_ScaleReference = 100.0f;
}

void CHighLight::LeaveLocation() {
    CLogicObject::LeaveLocation();
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene())
        scene->RemoveDragBlocker(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

void CHighLight::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    if (group.empty()) {
        if (name == "Text") {
            m_LegacyText = value;
            return;
        }
        if (name == "HL font") {
            m_LegacyFont = value;
            return;
        }
        if (name == "Line spacing") {
            m_LegacyLineSpacing = StringToFloat(value);
            return;
        }
        if (name == "Text position") {
            m_LegacyTextPosition = ParseVec2(value.c_str());
            return;
        }
        if (name == "Text width") {
            m_LegacyTextWidth = StringToFloat(value);
            return;
        }
    }
    CLogicObject::LoadMissingField(name, group, value);
}

void CHighLight::MigrateLegacyText() {
    if (m_LegacyText.empty()) return;
    std::shared_ptr<CLabel> label = m_Label.lock();
    if (!label && GetHierarchyRaw()) {
        HierarchyObjectPtr made = GetHierarchyRaw()->CreateObject("CLabel", "HighlightLabel", GetObjectSelf());
        CHierarchyObject* object = CHierarchyObject::From(made);
        label = object ? rtti_pointer_cast<CLabel>(object->GetSelf()) : nullptr;
        if (label) m_Label = reference_ptr<CLabel>(label);
    }
    if (!label) {
        LogWarning(__FILE__, __LINE__, "zk::CHighLight::MigrateLegacyText", 1,
                   "%s: no label could be made for the legacy text", GetPath().c_str());
        return;
    }
    label->SetPositionAbsolute(m_LegacyTextPosition);
    label->SetCaption(m_LegacyText);
    label->SetFont(m_LegacyFont);
    label->SetLineSpacing(m_LegacyLineSpacing);
    label->SetWidth(m_LegacyTextWidth);
}

}  // namespace zk
