// CRopeObject: the class definition, building and taking down the rope's
// drawables and simulation, loading (with the hint hook child), the frame
// step, visibility and the editor's property changes.

#include "Core/Source/GameObjects/Rope/RopeObject.h"

#include "Core/Source/GameObjects/Rope/RopeHintHook.h"
#include "Core/Source/GameObjects/Rope/RopeSimulation.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CRopeObject, CGameObject, 0)

namespace {

CFieldRef g_RopeStartField;
CFieldRef g_RopeLengthField;
CFieldRef g_RopeWidthField;
CFieldRef g_RopeJointsField;
CFieldRef g_RopeGravityField;
CFieldRef g_RopeTextureField;

const color kEditorCrossColor{0.0f, 1.0f, 0.0f, 1.0f};
const color kWhiteGlowColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kEditorCrossHalf = 5.0f;
constexpr char kHintHookName[] = "HintHook";
constexpr float kPi = 3.14159265358979f;

void RememberRopeField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

bool InEditMode(CHierarchyObject& object) {
    CHierarchy* hierarchy = object.GetHierarchyRaw();
    return hierarchy && hierarchy->IsEditorMode();
}

// The drawable's base set-up: the texture on, the second texture off.
void PrepareDrawable(IGfxCustom2D& drawable, bool visible, const color& tint, const std::string& texture) {
    drawable.SetVisible(visible);
    drawable.EnableTexture(true);
    drawable.EnableTexture2(false);
    drawable.SetColor(tint);
    drawable.SetTextureName(texture);
}

}  // namespace

bool CRopeObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRopeObject;
    FieldTable<C> fields(type);
    RememberRopeField(fields.Field("Start Pos Widget", &C::m_StartPosWidget)
                          .Description("Widget defining position of hose start"),
                      g_RopeStartField);
    fields.Field("Target Widget", &C::m_TargetWidget);
    RememberRopeField(fields.Field("Rope Length", &C::m_RopeLength), g_RopeLengthField);
    RememberRopeField(fields.Field("Rope Width", &C::m_RopeWidth), g_RopeWidthField);
    RememberRopeField(fields.Field("Rope Joints Count", &C::m_RopeJointsCount), g_RopeJointsField);
    RememberRopeField(fields.Field("Gravity Vector", &C::m_GravityVector).Description("Force dragging all joints of hose."),
                      g_RopeGravityField);
    fields.Field("Update Time Multiplier", &C::m_UpdateTimeMultiplier);
    RememberRopeField(fields.Field("Rope Texture", &C::m_RopeTexture, kFieldResourceName).FileFilter(kImageFileFilter),
                      g_RopeTextureField);
    fields.Field("Hint", &C::m_Hint);
    fields.Field("CursorType", &C::m_CursorType, kFieldNamedValues);
    fields.Field(kHintHookName, &C::m_HintHook).Flags(kFieldFlag1);
    fields.Plain("Events", "OnRopeAttached", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

CRopeObject::CRopeObject() noexcept = default;

CRopeObject::~CRopeObject() = default;

std::shared_ptr<CWidget> CRopeObject::GetStartWidget() const { return m_WorkingStart.lock(); }

std::shared_ptr<CWidget> CRopeObject::GetTargetWidget() const { return m_TargetWidget.lock(); }

std::shared_ptr<CRopeHintHook> CRopeObject::GetHintHook() const { return m_HintHook.lock(); }

std::shared_ptr<CHierarchyObject2D> CRopeObject::DrawablesHolder() {
    if (std::shared_ptr<CWidget> start = m_WorkingStart.lock()) return start;
    return rtti_pointer_cast<CHierarchyObject2D>(GetSelf());
}

CRopeObject::SEnds CRopeObject::EndPositions() {
    SEnds ends{GetPositionAbsolute(), vec2{0.0f, 0.0f}};
    std::shared_ptr<CWidget> start = m_WorkingStart.lock();
    if (start) ends.last = start->GetPositionAbsolute();
    if (m_DrawablesInStart) {
        // A start that went away leaves the points as they are.
        if (start) {
            ends.first = start->GlobalToLocal(ends.first, true);
            ends.last = start->GlobalToLocal(ends.last, true);
        }
    } else {
        ends.first = GlobalToLocal(ends.first, false);
        ends.last = GlobalToLocal(ends.last, false);
    }
    return ends;
}

std::shared_ptr<CRopeSimulation> CRopeObject::MakeSimulation() {
    // The unsigned count is limited before it becomes the simulation's int.
    const auto joints = static_cast<int>(std::min<uint32_t>(m_RopeJointsCount, CRopeSimulation::kMaxJoints));
    return std::make_shared<CRopeSimulation>(GetPosition(), m_RopeLength, m_RopeWidth, joints, m_Iterations,
                                             m_ConstraintType, m_GravityVector.x, m_GravityVector.y);
}

void CRopeObject::WriteAllGeometry() {
    if (!m_Simulation) return;
    const bool create = !m_GeometryCreated;
    m_Simulation->WriteGeometry(m_Strip, create);
    m_Simulation->WriteGeometry(m_WhiteGlow, create);
    m_Simulation->WriteGeometry(m_GoldGlow, create);
    m_GeometryCreated = true;
}

void CRopeObject::Advance(int steps, float timeStep) {
    if (!m_Simulation) return;
    const SEnds ends = EndPositions();
    for (int i = 0; i < steps; ++i) m_Simulation->Step(ends.first, ends.last.x, ends.last.y, timeStep);
    WriteAllGeometry();
}

void CRopeObject::BuildRope() {
    if (m_Strip) return;
    std::shared_ptr<CWidget> start = m_WorkingStart.lock();
    m_DrawablesInStart = static_cast<bool>(start);
    std::shared_ptr<CHierarchyObject2D> holder = DrawablesHolder();
    if (!holder) return;
    m_Strip = holder->CreateCustom2D();
    m_WhiteGlow = holder->CreateCustom2D();
    m_GoldGlow = holder->CreateCustom2D();
    m_Home = GetPosition();
    if (m_Strip) PrepareDrawable(*m_Strip, IsVisible(), GetColor(), m_RopeTexture);
    if (m_WhiteGlow) {
        PrepareDrawable(*m_WhiteGlow, false, kWhiteGlowColor, m_RopeTexture);
        m_WhiteGlow->SetAlphaMode(kGlowBlendMode);
    }
    if (m_GoldGlow) {
        PrepareDrawable(*m_GoldGlow, false, m_GlowColor, m_RopeTexture);
        m_GoldGlow->SetAlphaMode(kGlowBlendMode);
    }
    m_Simulation = MakeSimulation();
    m_GeometryCreated = false;
    Advance(kSettleSteps, kSettleStep);
}

void CRopeObject::DestroyRope() {
    std::shared_ptr<CHierarchyObject2D> holder = DrawablesHolder();
    for (std::shared_ptr<IGfxCustom2D>* drawable : {&m_Strip, &m_WhiteGlow, &m_GoldGlow}) {
        if (holder && *drawable) holder->RemoveImage2D(*drawable);
        drawable->reset();
    }
}

void CRopeObject::SetTextureOnDrawables(const std::string& texture) {
    for (const std::shared_ptr<IGfxCustom2D>& drawable : {m_Strip, m_WhiteGlow, m_GoldGlow})
        if (drawable) drawable->SetTextureName(texture);
}

void CRopeObject::SetDrawablesLayer(uint8_t layer) {
    for (const std::shared_ptr<IGfxCustom2D>& drawable : {m_Strip, m_WhiteGlow, m_GoldGlow})
        if (drawable) drawable->SetRenderGroup(layer);
}

void CRopeObject::OnCreate(bool loading) { CGameObject::OnCreate(loading); }

void CRopeObject::OnLoad() {
    CGameObject::OnLoad();
    m_WorkingStart = m_StartPosWidget;
    BuildRope();
    if (InEditMode(*this) || m_HintHook.lock()) return;
    std::shared_ptr<CRopeHintHook> hook = CreateChildAs<CRopeHintHook>(kHintHookName);
    if (!hook) return;
    m_HintHook = rtti_pointer_cast<CRttiClass>(hook);
    hook->m_Target = GetSelf();
}

void CRopeObject::Update(float timeStep) {
    CGameObject::Update(timeStep);
    if (m_DeferredVisibility) {
        m_ApplyingVisibility = true;
        OnVisibilityChange();
        m_ApplyingVisibility = false;
        m_DeferredVisibility = false;
    }
    if (!m_Simulation) return;
    Advance(1, kFrameStep);
    UpdateHighlightPulse(timeStep);
}

void CRopeObject::UpdateHighlightPulse(float elapsed) {
    if (!IsActive() || !m_Glowing) return;
    m_GlowPhase += elapsed;
    m_GlowPhase -= std::floor(m_GlowPhase);
    const float alpha = (std::sin(kPi * m_GlowPhase) * 0.6f + 0.4f) * m_GlowPeakAlpha;
    if (m_GoldGlow) m_GoldGlow->SetColor(color{m_GlowColor.r, m_GlowColor.g, m_GlowColor.b, alpha});
    if (m_WhiteGlow) m_WhiteGlow->SetColor(color{1.0f, 1.0f, 1.0f, alpha});
}

void CRopeObject::OnVisibilityChange() {
    CGameObject::OnVisibilityChange();
    // A played rope takes the change at its next frame. A change reaches
    // the object more than once (its own and its subtree's notice), so
    // only the frame's own call applies it.
    if (!m_ApplyingVisibility && !InEditMode(*this)) {
        m_DeferredVisibility = true;
        return;
    }
    const bool visible = IsVisible();
    if (m_Strip) m_Strip->SetVisible(visible);
    if (m_WhiteGlow) m_WhiteGlow->SetVisible(visible && m_Glowing);
    if (m_GoldGlow) m_GoldGlow->SetVisible(visible && m_Glowing);
}

void CRopeObject::PreRender() {
    CGameObject::PreRender();
    if (!InEditMode(*this)) return;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    std::shared_ptr<IGfxRenderer> held;
    if (!renderer) {
        IMorl* root = GetCore();
        held = root ? root->GetRenderer() : nullptr;
        renderer = held.get();
    }
    if (!renderer) return;
    const float h = kEditorCrossHalf;
    renderer->DrawDebugLine(LocalToGlobal(vec2{-h, -h}, false), LocalToGlobal(vec2{h, h}, false), kEditorCrossColor);
    renderer->DrawDebugLine(LocalToGlobal(vec2{-h, h}, false), LocalToGlobal(vec2{h, -h}, false), kEditorCrossColor);
}

void CRopeObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGameObject::OnPropertyChange(field);
    // A played rope keeps what it was built with until its next load.
    if (!InEditMode(*this)) return;
    if (!m_Strip) BuildRope();
    if (g_RopeTextureField.Is(field)) {
        SetTextureOnDrawables(m_RopeTexture);
    } else if (g_RopeStartField.Is(field)) {
        DestroyRope();
        m_WorkingStart = m_StartPosWidget;
        BuildRope();
    } else if (m_Simulation && field &&
               (field == GetPositionField() || field == GetPivotField() || g_RopeLengthField.Is(field) ||
                g_RopeWidthField.Is(field) || g_RopeJointsField.Is(field) || g_RopeGravityField.Is(field))) {
        m_Simulation = MakeSimulation();
        m_GeometryCreated = false;
    }
    if (m_Simulation && !m_GeometryCreated) Advance(kSettleSteps, kSettleStep);
}

}  // namespace zk
