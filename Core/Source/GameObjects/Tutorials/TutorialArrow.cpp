// The tutorial arrow: its class definition, its life cycle (the waver's
// preparation at load and creation) and the bounds its settings keep when
// they change, with the editor's immediate rebuild.

#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"

#include "Core/Source/GameObjects/Visual/WaveMix.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CTutorialArrow, CWidget, 0)

namespace {

CFieldRef g_taStartUVField;
CFieldRef g_taEndUVField;
CFieldRef g_taPivotUVField;
CFieldRef g_taMinFadeField;
CFieldRef g_taMaxFadeField;
CFieldRef g_taFaderRandomizeField;
CFieldRef g_taAmplitudeField;
CFieldRef g_taWaverRandomizeField;

constexpr const char* kTaPivotUVDescription =
    "Only used if 'pivot in center' is false. <br/> Will change 'pivot in center' to false. <br />Pivot will always "
    "be moved to place where texture part with given UV is displayed. This means that this point will be treated as "
    "center point when applying scale";

constexpr float kTaTwoPi = 2.0f * 3.1415927f;

void TaRemember(CFieldRef& ref, const FieldDeclaration& declaration) {
    if (CClassField* field = declaration.Get()) ref.Assign(field->GetSelf());
}

// A phase in [0, 2π) from one value of the engine's random source.
float TaRandomPhase() { return static_cast<float>(Rand()) / 32768.0f * kTaTwoPi; }

// The waver's flag-word bits and the "Affect" bit each stands for.
struct STaAffectBit {
    uint32_t flag;
    uint32_t affect;
};
constexpr STaAffectBit kTaAffectBits[] = {
    {CTutorialArrow::kWaverXBit, CTutorialArrow::kAffectX},
    {CTutorialArrow::kWaverYBit, CTutorialArrow::kAffectY},
    {CTutorialArrow::kWaverRotationBit, CTutorialArrow::kAffectRotation},
    {CTutorialArrow::kWaverWidthBit, CTutorialArrow::kAffectWidth},
    {CTutorialArrow::kWaverHeightBit, CTutorialArrow::kAffectHeight},
    {CTutorialArrow::kWaverScaleXBit, CTutorialArrow::kAffectScaleX},
    {CTutorialArrow::kWaverScaleYBit, CTutorialArrow::kAffectScaleY},
    {CTutorialArrow::kWaverExtraBit, CTutorialArrow::kAffectExtra},
};

}  // namespace

bool CTutorialArrow::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTutorialArrow;
    FieldTable<C> fields(type);
    fields.Field("Widgets", "Anchor", &C::m_Anchor);
    fields.Field("Widgets", "Target", &C::m_Target);
    fields.Field("Offsets", "Anchor", &C::m_AnchorOffset);
    fields.Field("Offsets", "Target", &C::m_TargetOffset);
    fields.Field("Texture", &C::m_Texture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues).DropDown(nullptr);
    TaRemember(g_taStartUVField, fields.Field("Texture stretch", "Start UV", &C::m_StartUV));
    TaRemember(g_taEndUVField, fields.Field("Texture stretch", "End UV", &C::m_EndUV));
    TaRemember(g_taPivotUVField, fields.Field("Pivot UV", &C::m_PivotUV).Description(kTaPivotUVDescription));
    fields.Field("Fader Settings", "Active", &C::m_FaderActive);
    TaRemember(g_taMinFadeField, fields.Field("Fader Settings", "Min Fade", &C::m_MinFade));
    TaRemember(g_taMaxFadeField, fields.Field("Fader Settings", "Max Fade", &C::m_MaxFade));
    TaRemember(g_taFaderRandomizeField, fields.Field("Fader Settings", "Randomize", &C::m_FaderRandomize));
    fields.Field("Fader Settings", "Frequency", &C::m_FaderFrequency);
    fields.Field("Fader Settings", "Phase shift", &C::m_FaderPhaseShift);
    fields.Field("Fader Settings", "Damping time", &C::m_DampingTime);
    fields.Field("Fader Settings", "Ampl Multipler", &C::m_FaderAmplMultiplier, kFieldFlag1);
    fields.Field("Waver Settings", "Active", &C::m_WaverActive);
    TaRemember(g_taAmplitudeField, fields.Field("Waver Settings", "Amplitude", &C::m_Amplitude));
    TaRemember(g_taWaverRandomizeField, fields.Field("Waver Settings", "Randomize", &C::m_WaverRandomize));
    fields.Field("Waver Settings", "Frequency", &C::m_WaverFrequency);
    fields.Field("Waver Settings", "Phase shift", &C::m_WaverPhaseShift);
    fields.Field("Waver Settings", "Auto Change Time", &C::m_AutoChangeTime);
    fields.Field("Waver Settings", "New Frequency", &C::m_NewFrequency);
    fields.Field("Waver Settings", "New Amplitude", &C::m_NewAmplitude);
    fields.Field("Waver Settings", "Amplitude Offset", &C::m_AmplitudeOffset);
    fields.Bit("Waver Affected Fields", "X", &C::m_BoolFields, kWaverXBit);
    fields.Bit("Waver Affected Fields", "Y", &C::m_BoolFields, kWaverYBit);
    fields.Bit("Waver Affected Fields", "Rotation", &C::m_BoolFields, kWaverRotationBit);
    fields.Bit("Waver Affected Fields", "Width", &C::m_BoolFields, kWaverWidthBit);
    fields.Bit("Waver Affected Fields", "Height", &C::m_BoolFields, kWaverHeightBit);
    fields.Bit("Waver Affected Fields", "Scale X", &C::m_BoolFields, kWaverScaleXBit);
    fields.Bit("Waver Affected Fields", "Scale Y", &C::m_BoolFields, kWaverScaleYBit);
    fields.Field("Affect", &C::m_Affect, kFieldFlag1);
    fields.Field("Ampl Multipler", &C::m_WaverAmplMultiplier, kFieldFlag1);
    fields.Field("Original alpha", &C::m_OriginalAlpha, kFieldFlag1);
    fields.Field("Original scale", &C::m_OriginalScale, kFieldFlag1);
    fields.Field("Original saved", &C::m_OriginalSaved);
    return true;
}

std::shared_ptr<CClassField> CTutorialArrow::GetStartUVField() { return g_taStartUVField.Get(); }
std::shared_ptr<CClassField> CTutorialArrow::GetEndUVField() { return g_taEndUVField.Get(); }
std::shared_ptr<CClassField> CTutorialArrow::GetPivotUVField() { return g_taPivotUVField.Get(); }

CTutorialArrow::CTutorialArrow() noexcept = default;

// The members release the change list, the mesh, the texture name and the
// two references; the widget's destructor drops its graphics.
CTutorialArrow::~CTutorialArrow() = default;

void CTutorialArrow::OnLoad() {
    CWidget::OnLoad();
    m_FaderPhase1 = TaRandomPhase();
    m_FaderPhase2 = TaRandomPhase();
    RefreshFaderMultiplier();
    ResetWaverOutputs();
    PrepareWaver(true);
}

void CTutorialArrow::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (loading) return;
    ResetWaverOutputs();
    PrepareWaver(false);
}

void CTutorialArrow::PrepareWaver(bool loading) {
    if (!m_OriginalSaved) {
        m_OriginalAlpha = GetColor().a;
        m_OriginalScale = GetScale();
        m_OriginalSaved = true;
    }
    if (m_WaverPrepared) return;
    // A saved game keeps the alpha the fader left; the arrow starts from
    // its own again.
    if (loading) SetAlpha(m_OriginalAlpha);
    if (m_AutoChangeTime != 0.0f)
        AddWaverChange(m_AutoChangeTime, m_NewFrequency, m_NewAmplitude, kChangeFrequency | kChangeAmplitude,
                       m_AutoChangeTime);
    m_WaverPhase1 = TaRandomPhase();
    m_WaverPhase2 = TaRandomPhase();
    m_WaverPrepared = true;
    m_LastWaverAmplitude = m_Amplitude;
}

void CTutorialArrow::RefreshFaderMultiplier() { m_FaderAmplMultiplier = WaveMixMultiplier(m_FaderRandomize); }

void CTutorialArrow::RefreshWaverMultiplier() { m_WaverAmplMultiplier = WaveMixMultiplier(m_WaverRandomize); }

void CTutorialArrow::RefreshAffect() {
    uint32_t affect = 0;
    for (const STaAffectBit& bit : kTaAffectBits)
        if ((m_BoolFields & bit.flag) != 0) affect |= bit.affect;
    m_Affect = affect;
}

void CTutorialArrow::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_taMinFadeField.Is(field)) {
        m_MinFade = std::clamp(m_MinFade, 0.0f, 1.0f);
        RefreshFaderMultiplier();
    } else if (g_taMaxFadeField.Is(field)) {
        m_MaxFade = std::clamp(m_MaxFade, 0.0f, 1.0f);
        RefreshFaderMultiplier();
    } else if (g_taFaderRandomizeField.Is(field)) {
        m_FaderRandomize = std::clamp(m_FaderRandomize, 0.0f, 1.0f);
        RefreshFaderMultiplier();
    } else if (g_taAmplitudeField.Is(field)) {
        RefreshWaverMultiplier();
    } else if (g_taWaverRandomizeField.Is(field)) {
        m_WaverRandomize = std::clamp(m_WaverRandomize, 0.0f, 1.0f);
        RefreshWaverMultiplier();
    } else if (g_taStartUVField.Is(field) || g_taEndUVField.Is(field)) {
        CheckStretchFields(field);
    } else {
        CheckPivotFields(field);
    }
    RefreshAffect();
    // No change mark goes into the flag word: its free-looking bit 0x800000
    // is the widget's stored "FitWidescreen", which rescales the widget at
    // load on platforms that fit wide screens. Setting it would save every
    // edited arrow as fitted and move it there.
    if (IsEditorMode() && !m_Rebuilding) RebuildForEditor();
}

void CTutorialArrow::CheckStretchFields(const std::shared_ptr<CClassField>& field) {
    // A value that had to change is reported; the report's own pass then
    // checks the other end of the middle.
    if (g_taStartUVField.Is(field)) {
        const float kept = std::clamp(m_StartUV, 0.0f, 1.0f);
        if (kept != m_StartUV) {
            m_StartUV = kept;
            FirePropertyChange(field);
        } else if (m_StartUV > m_EndUV) {
            m_EndUV = m_StartUV;
            FirePropertyChange(g_taEndUVField.Get());
        }
        return;
    }
    const float kept = std::clamp(m_EndUV, 0.0f, 1.0f);
    if (kept != m_EndUV) {
        m_EndUV = kept;
        FirePropertyChange(field);
    } else if (m_EndUV < m_StartUV) {
        m_StartUV = m_EndUV;
        FirePropertyChange(g_taStartUVField.Get());
    }
}

void CTutorialArrow::CheckPivotFields(const std::shared_ptr<CClassField>& field) {
    if (g_taPivotUVField.Is(field)) {
        if (m_PivotUV > 0.0f) {
            m_PivotUV = std::min(m_PivotUV, 1.0f);
            SetPivotInCenter(false);
        }
        return;
    }
    const std::shared_ptr<CClassField> pivotInCenter = GetPivotInCenterField();
    if (pivotInCenter && field.get() == pivotInCenter.get() && IsPivotInCenter()) {
        m_PivotUV = -1.0f;
        FirePropertyChange(g_taPivotUVField.Get());
    }
}

void CTutorialArrow::RebuildForEditor() {
    IMorl* root = GetCore();
    if (!root) root = GetEngineRoot();
    const bool previous = root && root->GetObjectCreationFlag();
    if (root) root->SetObjectCreationFlag(true);
    Rebuild();
    if (root) root->SetObjectCreationFlag(previous);
}

}  // namespace zk
