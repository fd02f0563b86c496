// The linked slider's class definition (fields and events), the container
// it finds above it, its position check, the moves of the sliders linked to
// it with their wrap round the track's ends, the hint vector and its
// texture panels.

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlidersContainer.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveLinkedSlider, CPanel, 0)

namespace {

constexpr const char* kIlSliderEvents[] = {"OnCorrectPosition", "OnIncorrectPosition", "OnSliderPickedUp",
                                           "OnSliderDropped"};
// Progress beyond an end by at most this much counts as the end itself.
constexpr float kIlHintEndSlack = 0.001f;

}  // namespace

bool CInteractiveLinkedSlider::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveLinkedSlider;
    FieldTable<C> fields(type);
    fields.Field("Linked Sliders", &C::m_LinkedSliders);
    fields.Field("Reverse Linked Sliders", &C::m_ReverseLinkedSliders);
    fields.Field("Top Position", &C::m_TopPosition);
    fields.Field("Bottom Position", &C::m_BottomPosition);
    fields.Field("Start Progress", &C::m_StartProgress);
    fields.Field("Correct Progress", &C::m_CorrectProgress);
    fields.Field("Correct Slide", &C::m_CorrectSlide)
        .Description(
            "Required by hint system. How much this slider has to be moved in order to reach solution. (Assuming that "
            "sliders are in their start positons and all will be moved by 'Correct slide' value )");
    fields.Field("Tolerance in pixels", &C::m_TolerancePixels);
    fields.Field("Click Slide", &C::m_ClickSlide).Description("Progress aded to slider when it is clicked");
    fields.Field("SolutionProgress", &C::m_SolutionProgress, kFieldFlag1);
    for (const char* event : kIlSliderEvents)
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    fields.Field("Cursor", &C::m_Cursor, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Top Texture Panel", &C::m_TopTexturePanel);
    fields.Field("Bottom Texture Panel", &C::m_BottomTexturePanel);
    return true;
}

CInteractiveLinkedSlider::~CInteractiveLinkedSlider() {
    m_Container.reset();
    m_TopTexturePanel.reset();
    m_BottomTexturePanel.reset();
    m_LinkedSliders.clear();
    m_ReverseLinkedSliders.clear();
}

// --- The container ---

std::shared_ptr<CInteractiveLinkedSlidersContainer> CInteractiveLinkedSlider::GetContainer() {
    if (std::shared_ptr<CInteractiveLinkedSlidersContainer> container = m_Container.lock()) return container;
    std::shared_ptr<CInteractiveLinkedSlidersContainer> found = HierarchyObjectAs<CInteractiveLinkedSlidersContainer>(
        FindAncestor(CInteractiveLinkedSlidersContainer::GetStaticTypeInfo()));
    if (found) m_Container = found;
    return found;
}

std::shared_ptr<CInteractiveLinkedSlidersContainer> CInteractiveLinkedSlider::ActiveContainer() {
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = GetContainer();
    return container && container->IsActive() ? container : nullptr;
}

// --- The track ---

float CInteractiveLinkedSlider::GetTrackLength() const { return Vec2::Length(m_BottomPosition - m_TopPosition); }

vec2 CInteractiveLinkedSlider::GetPointAt(float progress) const {
    return m_TopPosition + (m_BottomPosition - m_TopPosition) * progress;
}

bool CInteractiveLinkedSlider::IsAtCorrectPosition() {
    return Vec2::Length(GetPosition() - GetCorrectPosition()) <= m_TolerancePixels;
}

void CInteractiveLinkedSlider::CheckPositionAndFireEvents() {
    const bool now = IsAtCorrectPosition();
    if (m_InPlace && !now) {
        ZK_LOG_MESSAGE(4, "OnIncorrectPosition");
        FireActions("OnIncorrectPosition");
    } else if (!m_InPlace && now) {
        ZK_LOG_MESSAGE(4, "OnCorrectPosition");
        FireActions("OnCorrectPosition");
    }
    m_InPlace = now;
    // Only the remembered container: a linked slider moved before its
    // container was ever asked for does not search for it here.
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = m_Container.lock();
    if (container && container->GetCheckSolutionStateEveryFrame()) container->TestSolution();
}

// --- Linked moves ---

void CInteractiveLinkedSlider::MoveLinkedSliders(float distance, bool towardsTop) {
    for (const reference_ptr<CInteractiveLinkedSlider>& link : m_LinkedSliders)
        if (std::shared_ptr<CInteractiveLinkedSlider> slider = link.lock()) {
            if (towardsTop)
                slider->MoveBackward(distance);
            else
                slider->MoveForward(distance);
        }
    for (const reference_ptr<CInteractiveLinkedSlider>& link : m_ReverseLinkedSliders)
        if (std::shared_ptr<CInteractiveLinkedSlider> slider = link.lock()) {
            if (towardsTop)
                slider->MoveForward(distance);
            else
                slider->MoveBackward(distance);
        }
}

void CInteractiveLinkedSlider::MoveToProgress(float progress) { SetPosition(GetPointAt(progress)); }

void CInteractiveLinkedSlider::MoveForward(float distance) {
    const float length = GetTrackLength();
    if (length > 0.0f) {
        float progress = Vec2::Length(GetPosition() - m_TopPosition) / length + distance / length;
        // Past the bottom end the slider comes round from the top; exactly 1 stays.
        if (progress > 1.0f) progress -= std::floor(progress);
        MoveToProgress(progress);
    }
    CheckPositionAndFireEvents();
}

void CInteractiveLinkedSlider::MoveBackward(float distance) {
    const float length = GetTrackLength();
    if (length > 0.0f) {
        float progress = Vec2::Length(GetPosition() - m_TopPosition) / length - distance / length;
        // Past the top end the slider comes round from the bottom; exactly 0 stays.
        if (progress < 0.0f) progress += std::ceil(-progress);
        MoveToProgress(progress);
    }
    CheckPositionAndFireEvents();
}

// --- The hint ---

vec2 CInteractiveLinkedSlider::GetSolutionHint() {
    const float length = GetTrackLength();
    const vec2 position = GetPosition();
    const float current = Vec2::Length(position - m_TopPosition) / std::max(length, 1.0f);
    float destination = m_SolutionProgress + current;
    // A destination beyond an end is where the wrap takes the slider.
    if (destination < 0.0f) destination = -destination > kIlHintEndSlack ? destination + std::ceil(-destination) : 0.0f;
    if (destination > 1.0f)
        destination = destination - 1.0f > kIlHintEndSlack ? destination - std::floor(destination) : 1.0f;
    vec2 hint = (m_BottomPosition - m_TopPosition) * (destination - current);
    if (m_TolerancePixels > Vec2::Length(hint)) hint = vec2{0.0f, 0.0f};
    ZK_LOG_MESSAGE(4, "Progress; Start: %f, Dest: %f, Slide: %f", m_StartProgress, m_CorrectProgress, m_CorrectSlide);
    ZK_LOG_MESSAGE(4, "Positions Top:%f,%f; Bottom:%f,%f; Current:%f,%f", m_TopPosition.x, m_TopPosition.y,
                   m_BottomPosition.x, m_BottomPosition.y, position.x, position.y);
    ZK_LOG_MESSAGE(4, "s:%f c:%f d:%f", m_SolutionProgress, current, destination);
    ZK_LOG_MESSAGE(4, "Interactive sliders hint %f %f", hint.x, hint.y);
    return hint;
}

// --- Texture panels ---

void CInteractiveLinkedSlider::SetTexturePanelsVisible(bool visible, const std::string& which) {
    const bool both = which == "both";
    if (both || which == "top")
        if (std::shared_ptr<CPanel> panel = m_TopTexturePanel.lock()) panel->SetVisible(visible);
    if (both || which == "bottom")
        if (std::shared_ptr<CPanel> panel = m_BottomTexturePanel.lock()) panel->SetVisible(visible);
}

void CInteractiveLinkedSlider::SetTexturePanelsHighlight(bool on) {
    for (const reference_ptr<CPanel>* link : {&m_TopTexturePanel, &m_BottomTexturePanel}) {
        std::shared_ptr<CPanel> panel = link->lock();
        if (!panel) continue;
        if (on)
            panel->StartHighlighter(false);
        else
            panel->EndHighlighter(false);
    }
}

}  // namespace zk
