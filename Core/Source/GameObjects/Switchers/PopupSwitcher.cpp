// CPopupSwitcher: the class definition, the pop-up's opening and fade, the
// flight parameters it hands to the content's show, its creation and its
// use by a hint.

#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"

#include "Core/Source/GameObjects/Switchers/SwitcherNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomShowParams.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPopupSwitcher, CZoomSwitcher, 0)

namespace {

constexpr const char* kPopupZoomParamsGroup = "Zoom Params";
constexpr const char* kPopupPickSound = "Piece_of_Evidence_Finding";

}  // namespace

bool CPopupSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPopupSwitcher;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Field(kPopupZoomParamsGroup, "Hide Target", &C::m_HideTarget)
        .Description(
            "Target object for hide animation (i.e. object used as vanishing point in hide animation).<br />If not "
            "set then this switcher will be used as hide target.");
    fields.Field(kPopupZoomParamsGroup, "Start Rotation", &C::m_StartRotation)
        .Precision(2)
        .Step(0.01f)
        .Description(
            "This field allows to override default rotation settings from ZoomFrame.<br />Note: 0 is assumed as "
            "ignored value, in rare cases when rotation really has to be overridden to 0 value of 360 should be "
            "used.");
    fields.Field(kPopupZoomParamsGroup, "Start Width", &C::m_StartWidth)
        .Description(
            "This field allows to override default show width setting from ZoomFrame.<br />'Use custom size' flag "
            "must be selected in order to use this field.");
    fields.Field(kPopupZoomParamsGroup, "Start Height", &C::m_StartHeight)
        .Description(
            "This field allows to override default show height setting from ZoomFrame.<br />'Use custom size' flag "
            "must be selected in order to use this field.");
    fields.Field(kPopupZoomParamsGroup, "Use Custom Size", &C::m_UseCustomSize)
        .Description("This field activates Start width/height properties");
    fields.Field("Fade On Pick", &C::m_FadeOnPick)
        .Description(
            "If set to true this switcher will fade out when connected popup is first opened. <br />Switcher will "
            "NOT fade in automatically after closing popup.");
    fields.Category("");
    fields.Field("Cursor", &C::m_Cursor, kFieldNamedValues);
    return true;
}

void CPopupSwitcher::SwitchToTarget() {
    // The actions below may destroy the switcher; it lives until the end.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (SimulateSwitch()) return;
    MarkAsUsed();
    // No visibility test and no links to the content: a pop-up shows again
    // on each use, and the switcher does not follow its expiry.
    if (std::shared_ptr<CZoomContent> content = m_Target.lock()) {
        if (IsTurnOffGlimmeringAfterVisit()) SetGlimmeringEnabled(false);
        content->Show(rtti_pointer_cast<CHierarchyObject>(self));
        FireActions(switcher_names::kOnCloseUp);
    }
    if (m_FadeOnPick) FadeOutOverFadeTime();
}

void CPopupSwitcher::OnPopupAnchorMoved(SZoomShowParams& params) {
    if (std::shared_ptr<CWidget> hideTarget = m_HideTarget.lock()) {
        params.HasHidePosition = true;
        params.HidePosition = hideTarget->GetPositionAbsolute();
    }
    params.HideSource = false;
    params.AnimateSize = true;
    if (m_UseCustomSize) {
        params.StartSizeGiven = true;
        params.StartSize = vec2{m_StartWidth, m_StartHeight};
    }
    // 0 leaves the frame's rotation; 360 asks for an upright start.
    if (m_StartRotation != 0.0f) {
        params.HasStartRotation = true;
        params.StartRotation = m_StartRotation;
    }
    params.SizeFlag = true;
    params.PopUp = true;
}

void CPopupSwitcher::OnCreate(bool loading) {
    CZoomSwitcher::OnCreate(loading);
    if (!loading) m_BoolFields |= kTurnOffGlimmeringAfterVisitBit;
    if (IsInToolHierarchy()) RegisterMechanicsSound(kPopupPickSound);
}

void CPopupSwitcher::FireUseActions() {
    if (m_Target.lock()) FireActions(switcher_names::kOnCloseUp);
}

}  // namespace zk
