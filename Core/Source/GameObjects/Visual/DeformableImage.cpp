// The deformable image: its class definition, the twisted grid, the
// drawable's state and the playback with its events.

#include "Core/Source/GameObjects/Visual/DeformableImage.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CDeformableImage, CWidget, 0)

namespace {

constexpr int kDeformTriangleList = 1;

CFieldRef g_deformTextureField;
CFieldRef g_deformBlendModeField;
CFieldRef g_deformSegmentsXField;
CFieldRef g_deformSegmentsYField;
CFieldRef g_deformDeformationField;
CFieldRef g_deformPreviewFrameField;
CFieldRef g_deformLoopedField;
std::weak_ptr<CTriggerDef> g_deformOnStart;
std::weak_ptr<CTriggerDef> g_deformOnStop;
std::weak_ptr<CTriggerDef> g_deformOnLoop;
std::weak_ptr<CTriggerDef> g_deformOnEnd;

void RememberDeformField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CDeformableImage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDeformableImage;
    FieldTable<C> fields(type);
    RememberDeformField(
        fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName).FileFilter(kImageFileFilter),
        g_deformTextureField);
    RememberDeformField(fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues).DropDown(nullptr),
                        g_deformBlendModeField);
    RememberDeformField(fields.Field("Segments X", &C::m_SegmentsX), g_deformSegmentsXField);
    RememberDeformField(fields.Field("Segments Y", &C::m_SegmentsY), g_deformSegmentsYField);
    RememberDeformField(fields.Field("Deformation", &C::m_Deformation), g_deformDeformationField);
    RememberDeformField(fields.Field("Preview Frame", &C::m_PreviewFrame), g_deformPreviewFrameField);
    RememberDeformField(fields.Bit("Looped", &C::m_BoolFields, kLoopedBit), g_deformLoopedField);
    fields.Bit("Autostart", &C::m_BoolFields, kAutostartBit);
    fields.Bit("Autostart Once", &C::m_BoolFields, kAutostartOnceBit);
    fields.Bit("Playing", &C::m_BoolFields, kPlayingBit);
    fields.Bit("Paused", &C::m_BoolFields, kPausedBit);
    for (const char* event : {"OnPlay", "OnEnd", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "Play", &C::Play, kFunctionTextCallable);
    DeclareFunction(type, "Stop", &C::Stop, kFunctionTextCallable);
    g_deformOnStart = DeclareTrigger<void (*)()>(type, "OnStart");
    g_deformOnStop = DeclareTrigger<void (*)()>(type, "OnStop");
    g_deformOnLoop = DeclareTrigger<void (*)()>(type, "OnLoop");
    g_deformOnEnd = DeclareTrigger<void (*)()>(type, "OnEnd");
    return true;
}

CDeformableImage::~CDeformableImage() = default;

void CDeformableImage::SetBit(uint32_t bit, bool on) {
    if (on)
        m_BoolFields |= bit;
    else
        m_BoolFields &= ~bit;
}

bool CDeformableImage::ClampSegments() {
    const int32_t x = std::clamp(m_SegmentsX, kMinSegments, kMaxSegments);
    const int32_t y = std::clamp(m_SegmentsY, kMinSegments, kMaxSegments);
    const bool changed = x != m_SegmentsX || y != m_SegmentsY;
    m_SegmentsX = x;
    m_SegmentsY = y;
    return changed;
}

vec2 CDeformableImage::TwistedPoint(int32_t row, int32_t column) const {
    const float m = 1.0f / static_cast<float>(m_SegmentsX - 1);
    const float o = 1.0f / static_cast<float>(m_SegmentsY - 1);
    const float x = static_cast<float>(column) * m - 0.5f;
    const float y = static_cast<float>(row) * o - 0.5f;
    const float r = std::clamp(2.0f * std::sqrt(x * x + y * y), 0.0f, 1.0f);
    const float angle = (1.0f - r) * m_Deformation * std::numbers::pi_v<float>;
    const float c = std::cos(angle), s = std::sin(angle);
    return {x * c - y * s, y * c + x * s};
}

void CDeformableImage::ApplyDrawableState() {
    if (!m_Drawable) return;
    m_Drawable->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    m_Drawable->SetTextureName(m_TextureName);
    m_Drawable->SetColor(GetColorAbsolute());
    m_Drawable->SetVisible(IsVisible());
    m_Drawable->SetAnimationFrame(m_PreviewFrame);
}

void CDeformableImage::RebuildMesh() {
    if (m_Drawable) RemoveGfx(m_Drawable);
    m_Drawable = CreateAnimatedCustom2D();
    m_MeshBuilt = false;
    if (!m_Drawable) return;
    ApplyDrawableState();
    // Counts set without a property report are bounded here too.
    ClampSegments();
    const int32_t rows = m_SegmentsY, columns = m_SegmentsX;
    const float m = 1.0f / static_cast<float>(columns - 1);
    const float o = 1.0f / static_cast<float>(rows - 1);
    const color tint = GetColor();
    m_Drawable->Begin(kDeformTriangleList);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            m_Drawable->AddVertex(TwistedPoint(i, j));
            m_Drawable->AddColor(tint);
            m_Drawable->AddUV(static_cast<float>(j) * m, static_cast<float>(i) * o);
        }
    }
    for (int32_t i = 0; i + 1 < rows; ++i) {
        for (int32_t j = 0; j + 1 < columns; ++j) {
            const auto k = static_cast<uint16_t>(i * columns + j);
            const auto right = static_cast<uint16_t>(k + 1);
            const auto below = static_cast<uint16_t>(k + columns);
            const auto diagonal = static_cast<uint16_t>(k + columns + 1);
            if ((i + j) % 2 == 0) {
                m_Drawable->AddTriangle(k, right, diagonal);
                m_Drawable->AddTriangle(k, diagonal, below);
            } else {
                m_Drawable->AddTriangle(k, right, below);
                m_Drawable->AddTriangle(below, right, diagonal);
            }
        }
    }
    m_Drawable->End();
    UpdateTransform();
    m_MeshBuilt = true;
}

void CDeformableImage::UpdateTransform() {
    if (!m_Drawable) return;
    const float w = GetWidth();
    const float h = GetHeight();
    m_Drawable->SetTransform(Matrix4::MakeScale(w, h, 1.0f) * Matrix4::MakeTranslation(w * 0.5f, h * 0.5f, 0.0f));
}

void CDeformableImage::ApplyDeformation() {
    if (!m_Drawable || !m_MeshBuilt) return;
    m_Drawable->BeginEdit();
    for (int32_t i = 0; i < m_SegmentsY; ++i)
        for (int32_t j = 0; j < m_SegmentsX; ++j) m_Drawable->AddVertex(TwistedPoint(i, j));
    m_Drawable->EndEdit();
}

void CDeformableImage::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    m_Drawable = CreateAnimatedCustom2D();
    m_MeshBuilt = false;
    if (loading) return;
    ApplyDrawableState();
    RebuildMesh();
}

void CDeformableImage::OnLoad() {
    CWidget::OnLoad();
    // Editing keeps the counts in bounds; stored data is held to the same.
    const int32_t storedX = m_SegmentsX;
    const int32_t storedY = m_SegmentsY;
    if (ClampSegments())
        LogWarning(__FILE__, __LINE__, "zk::CDeformableImage::OnLoad", 0,
                   "Deformable image %s: segments %d x %d are outside [%d, %d], %d x %d are used", GetPath().c_str(),
                   storedX, storedY, kMinSegments, kMaxSegments, m_SegmentsX, m_SegmentsY);
    if (!m_Drawable) return;
    ApplyDrawableState();
    RebuildMesh();
    UpdateTransform();
    if (!m_Drawable) return;
    if (IsPlayingBit()) m_Drawable->PlayAnimation(IsLooped());
    if (IsPausedBit()) m_Drawable->PauseAnimation();
}

void CDeformableImage::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_deformTextureField.Is(field)) {
        if (m_Drawable) m_Drawable->SetTextureName(m_TextureName);
    } else if (g_deformBlendModeField.Is(field)) {
        if (m_Drawable) m_Drawable->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    } else if (g_deformSegmentsXField.Is(field) || g_deformSegmentsYField.Is(field)) {
        ClampSegments();
        RebuildMesh();
    } else if (g_deformDeformationField.Is(field)) {
        ApplyDeformation();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        UpdateTransform();
    } else if (g_deformPreviewFrameField.Is(field)) {
        if (!m_Drawable) return;
        m_Drawable->SetAnimationFrame(m_PreviewFrame);
        m_PreviewFrame = m_Drawable->GetAnimationFrame();
    } else if (g_deformLoopedField.Is(field)) {
        if (m_Drawable) m_Drawable->SetAnimationLooped(IsLooped());
    }
}

void CDeformableImage::Play() {
    if (!m_Drawable || m_Drawable->IsAnimationPlaying()) return;
    m_Drawable->SetAnimationFrame(0);
    m_Drawable->PlayAnimation(IsLooped());
    FireTrigger(g_deformOnStart.lock());
    FireActions("OnPlay");
}

void CDeformableImage::Stop() {
    if (m_Drawable && m_Drawable->IsAnimationPlaying()) m_Drawable->StopAnimation();
}

void CDeformableImage::FireEndEvents() {
    FireTrigger(g_deformOnEnd.lock());
    FireTrigger(g_deformOnStop.lock());
    FireActions("OnEnd");
}

void CDeformableImage::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (!m_Drawable || IsEditorMode()) return;
    // Both read before anything fires: the handlers may replace the drawable.
    const bool looped = m_Drawable->HasAnimationLooped();
    const bool ended = m_Drawable->HasAnimationFinished();
    if (looped) {
        FireTrigger(g_deformOnLoop.lock());
        FireActions("OnLoop");
    }
    if (ended) FireEndEvents();
    if (!m_Drawable) return;
    m_PreviewFrame = m_Drawable->GetAnimationFrame();
    SetBit(kPlayingBit, m_Drawable->IsAnimationPlaying());
    SetBit(kPausedBit, m_Drawable->IsAnimationPaused());
}

void CDeformableImage::EnterLocation() {
    CWidget::EnterLocation();
    if (!IsAutostart()) return;
    Play();
    if (IsAutostartOnce()) m_BoolFields &= ~kAutostartBit;
}

bool CDeformableImage::IsBusy(float& remainingTime) {
    if (!IsLooped() && m_Drawable && m_Drawable->IsAnimationPlaying()) return true;
    return CWidget::IsBusy(remainingTime);
}

void CDeformableImage::FastForward() {
    CWidget::FastForward();
    if (IsLooped() || !m_Drawable || !m_Drawable->IsAnimationPlaying()) return;
    m_Drawable->StopAnimation();
    const int frames = m_Drawable->GetAnimationFrameCount();
    m_Drawable->SetAnimationFrame(frames < 2 ? 0 : frames - 1);
    FireEndEvents();
}

}  // namespace zk
