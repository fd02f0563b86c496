// The scrollable strip: its fields, the wrapping offset, the drags that
// scroll it and its linked strips, the glide home and the two images that
// show the texture shifted by the offset.

#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"
#include "ZarnelMinigames/Source/Shared/OverlayImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveScrollablePart, CMinigameObject, 0)

bool CInteractiveScrollablePart::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveScrollablePart;
    FieldTable<C> fields(type);
    fields.Field("Visible part height", &C::m_VisiblePartHeight).Description("Height of visible part in pixels");
    fields.Field("Total height", &C::m_TotalHeight).Description("Total image height in pixels");
    fields.Field("Start Scroll", &C::m_StartScroll).Description("Scroll applied to this part at game start");
    fields.Field("h ScrollToCorrectOffset", &C::m_ScrollToCorrectOffset, kFieldFlag1);
    fields.Field("h TimeOfScrollToCorrectOffset", &C::m_TimeOfScrollToCorrectOffset, kFieldFlag1);
    fields.Field("h OffsetAtScrollToCorrectOffsetStart", &C::m_OffsetAtScrollToCorrectOffsetStart, kFieldFlag1);
    fields.Field("Current Offset", &C::m_CurrentOffset, kFieldFlag1);
    fields.Field("Solution Scroll", &C::m_SolutionScroll, kFieldFlag1);
    return true;
}

CInteractiveScrollablePart::~CInteractiveScrollablePart() {
    m_Container.reset();
    m_UpperImage.reset();
    m_LowerImage.reset();
}

// --- Offsets ---
// Sums are taken in 64 bits: offsets, periods and link factors come from
// data and may be anything a 32-bit field holds.

int32_t CInteractiveScrollablePart::Wrap(int64_t offset) const {
    const int64_t period = m_TotalHeight;
    if (period <= 0) return static_cast<int32_t>(offset);
    return static_cast<int32_t>(((offset % period) + period) % period);
}

int32_t CInteractiveScrollablePart::CircularDistance() const {
    const int64_t period = m_TotalHeight;
    if (period <= 0) return 0;
    const int64_t e = (kTargetOffset % period) - (m_CurrentOffset % period);
    const int64_t shortest = std::min({std::llabs(e + period), std::llabs(e - period), std::llabs(e)});
    return static_cast<int32_t>(shortest);
}

int64_t CInteractiveScrollablePart::ClampPixels(double whole) {
    // Far beyond any offset (the wrap brings such sums back into range) and
    // well inside 64 bits; not a number is no move.
    constexpr double kLimit = 1.0e15;
    if (std::isnan(whole)) return 0;
    return static_cast<int64_t>(std::clamp(whole, -kLimit, kLimit));
}

int64_t CInteractiveScrollablePart::RoundAwayFromZero(float amount) {
    return ClampPixels(amount >= 0.0f ? std::ceil(double{amount}) : std::floor(double{amount}));
}

int64_t CInteractiveScrollablePart::RoundTowardZero(float amount) { return ClampPixels(std::trunc(double{amount})); }

int64_t CInteractiveScrollablePart::GlideGoal(int64_t start, int64_t period) {
    const int64_t target = kTargetOffset;
    const int64_t diff = target - start;
    int64_t goal = std::llabs(diff + period) < std::llabs(diff) ? target + period : target;
    if (std::llabs(diff - period) < std::llabs(goal - start)) goal = target - period;
    return goal;
}

int32_t CInteractiveScrollablePart::ShortestCorrection() const {
    if (m_TotalHeight < 1) return 0;
    const int32_t offset = Wrap(m_CurrentOffset);
    return static_cast<int32_t>(GlideGoal(offset, m_TotalHeight) - offset);
}

void CInteractiveScrollablePart::SetCurrentOffset(int64_t offset) {
    m_CurrentOffset = Wrap(offset);
    UpdateImages();
}

void CInteractiveScrollablePart::AddSolutionScroll(int64_t amount) {
    if (m_TotalHeight < 1) return;
    m_SolutionScroll = Wrap(int64_t{m_SolutionScroll} + amount);
}

void CInteractiveScrollablePart::Scroll(float amount) {
    if (m_TotalHeight < 1) return;
    m_CurrentOffset = Wrap(int64_t{m_CurrentOffset} + RoundAwayFromZero(amount));
    UpdateImages();
}

std::shared_ptr<CInteractiveScrollablePartsContainer> CInteractiveScrollablePart::GetContainer() {
    if (std::shared_ptr<CInteractiveScrollablePartsContainer> cached = m_Container.lock()) return cached;
    std::shared_ptr<CInteractiveScrollablePartsContainer> found = GetMinigame<CInteractiveScrollablePartsContainer>();
    m_Container = found;
    return found;
}

// --- Life cycle ---

void CInteractiveScrollablePart::OnLoad() {
    CMinigameObject::OnLoad();
    const std::string texture = CPanel::GetTextureName();
    SetOverlayImage(*this, m_UpperImage, texture);
    SetOverlayImage(*this, m_LowerImage, texture);
    UpdateImages();
}

void CInteractiveScrollablePart::Uninitialize() {
    SetOverlayImage(*this, m_UpperImage, std::string());
    SetOverlayImage(*this, m_LowerImage, std::string());
    CMinigameObject::Uninitialize();
}

void CInteractiveScrollablePart::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CMinigameObject::OnPropertyChange(field);
    UpdateImages();
}

void CInteractiveScrollablePart::OnVisibilityChange() {
    CMinigameObject::OnVisibilityChange();
    UpdateImages();
}

// --- The look ---

void CInteractiveScrollablePart::UpdateImages() {
    if (m_TotalHeight < 1) return;
    // The two extra images draw the texture; the panel's own would cover
    // them unshifted.
    if (const std::shared_ptr<IGfxImage2D>& own = GetImage()) own->SetVisible(false);
    if (!m_UpperImage || !m_LowerImage) return;
    const float width = GetWidth();
    const float height = GetHeight();
    const float a = 1.0f - static_cast<float>(m_CurrentOffset) / static_cast<float>(m_TotalHeight);
    const float b = 1.0f - a;
    // Above the wrap: the texture from b down to its bottom edge.
    m_UpperImage->SetSize(width, a * height);
    m_UpperImage->SetUVCorners(vec2{0.0f, b}, vec2{1.0f, b}, vec2{0.0f, 1.0f}, vec2{1.0f, 1.0f});
    // Below it: the texture's top down to b.
    m_LowerImage->SetTransform(Matrix4::MakeTranslation(0.0f, a * height, 0.0f));
    m_LowerImage->SetSize(width, b * height);
    m_LowerImage->SetUVCorners(vec2{0.0f, 0.0f}, vec2{1.0f, 0.0f}, vec2{0.0f, b}, vec2{1.0f, b});
}

// --- The glide home ---

void CInteractiveScrollablePart::StartSnapping() {
    m_ScrollToCorrectOffset = true;
    SetNoInput(true);
    m_OffsetAtScrollToCorrectOffsetStart = m_CurrentOffset;
    m_TimeOfScrollToCorrectOffset = 0.0f;
}

void CInteractiveScrollablePart::Update(float timeStep) {
    CMinigameObject::Update(timeStep);
    if (m_ScrollToCorrectOffset) Glide(timeStep);
}

void CInteractiveScrollablePart::Glide(float timeStep) {
    m_TimeOfScrollToCorrectOffset += timeStep;
    if (m_TimeOfScrollToCorrectOffset >= kGlideTime) {
        EndGlide();
        return;
    }
    const int64_t start = m_OffsetAtScrollToCorrectOffsetStart;
    const double goal = static_cast<double>(GlideGoal(start, m_TotalHeight));
    const double progress = m_TimeOfScrollToCorrectOffset / kGlideTime;
    const auto next = static_cast<int64_t>(static_cast<double>(start) + progress * (goal - static_cast<double>(start)));
    // Through Scroll, so that a goal one period away wraps into range.
    Scroll(static_cast<float>(next - m_CurrentOffset));
}

void CInteractiveScrollablePart::EndGlide() {
    if (m_CurrentOffset != kTargetOffset) {
        m_CurrentOffset = kTargetOffset;
        UpdateImages();
    }
    std::shared_ptr<CInteractiveScrollablePartsContainer> container = GetContainer();
    // A container that does not run (paused, or not yet launched after a
    // load) cannot finish: the strip waits at home, still snapping and
    // without input, and ends the glide once the container runs again, so
    // the solution is not lost.
    if (container && !IsEditorMode() && !container->IsActive() && !container->IsFinished()) return;
    m_ScrollToCorrectOffset = false;
    if (container) container->CheckSolved();
}

// --- Drags ---

void CInteractiveScrollablePart::GetExpectedGestures(std::set<int>& kinds) { kinds.insert(EGestureType::Drag); }

void CInteractiveScrollablePart::DragStart(SDragGestureEventInfo* info) {
    if (m_ScrollToCorrectOffset) return;
    if (info) info->RenderLayer = kDragRenderGroup;
    // The recogniser's first update carries the whole move that made the
    // drag; it does not scroll.
    m_SkipNextUpdate = true;
}

void CInteractiveScrollablePart::DragUpdate(SDragGestureEventInfo* info) {
    if (m_ScrollToCorrectOffset || !info) return;
    std::shared_ptr<CInteractiveScrollablePartsContainer> container = GetContainer();
    if (!container || !container->IsActive()) return;
    if (m_SkipNextUpdate) {
        m_SkipNextUpdate = false;
        return;
    }
    const float dy = info->Delta.y;
    if (dy != 0.0f) container->SetScrolling();
    // The picture follows the pointer: moving down lowers the offset.
    Scroll(-dy);
    AddSolutionScroll(RoundTowardZero(dy));
    container->PropagateScroll(*this, -dy);
}

void CInteractiveScrollablePart::DragEnd(SDragGestureEventInfo*) {
    std::shared_ptr<CInteractiveScrollablePartsContainer> container = GetContainer();
    if (container && container->IsActive()) container->TrySnapAll();
}

void CInteractiveScrollablePart::DragCancel(SDragGestureEventInfo* info) { DragEnd(info); }

}  // namespace zk
