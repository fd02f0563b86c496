// Turning the rings: the scramble, a turn with or without partners, the
// press that takes a ring, the release, the click step, and the frame with
// the turn of the held ring round its pivot.
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr float kIrRandDivisor = 32768.0f;
// A scramble without click steps turns each ring by up to this many turns;
// with them, by up to this many steps.
constexpr float kIrScrambleTurns = 10.0f;
constexpr float kIrScrambleSteps = 20.0f;

// The vector's angle, the x component first.
float IrPointerAngle(const vec2& v) {
    const vec2 unit = Vec2::Normalized(v);
    return std::atan2(unit.x, unit.y);
}

}  // namespace

// --- Turns ---

void CInteractiveRingsContainer::Randomize(float seconds) {
    m_RandomizationTimeout = seconds + kRandomizationGrace;
    for (size_t i = 0; i < m_Rings.size(); ++i) {
        const auto r = static_cast<float>(Rand());
        const float angle = m_AllowRotateRingByClick
                                ? std::ceil(r / kIrRandDivisor * kIrScrambleSteps) * m_RotationStepByClicking
                                : r / kIrRandDivisor * kIrScrambleTurns * kTwoPi;
        if (!m_Rings[i].ring) continue;
        RotateRingWithPartners(m_Rings[i].ring, angle, seconds);
        if (i < m_HintRotation.size()) m_HintRotation[i] -= angle;
    }
}

void CInteractiveRingsContainer::RotateRing(const std::shared_ptr<CMinigameObject>& ring, float angle, float seconds) {
    if (!ring) return;
    if (seconds > 0.0f)
        RotateObject(ring, angle, seconds, 0.0f);
    else
        ring->Rotate(angle);
}

void CInteractiveRingsContainer::RotateRingWithPartners(const std::shared_ptr<CMinigameObject>& ring, float angle,
                                                        float seconds) {
    RotateRing(ring, angle, seconds);
    const int32_t index = FindRingIndex(ring);
    if (index < 0) return;
    for (const SRingPartner& partner : m_Rings[static_cast<size_t>(index)].partners)
        RotateRing(partner.ring, partner.factor * angle, seconds);
}

// --- Press, release and click ---

void CInteractiveRingsContainer::OnRingClick(const SEventCallInfo& info) {
    if (!IsActive() || m_Snapping) return;
    // Only the container's own rings take it.
    int32_t index = -1;
    std::shared_ptr<CMinigameObject> ring = RingOfSender(info, index);
    if (!ring) return;
    m_HeldRing = ring;
    m_LastPointerPosition = ring->GetInputPosition();
    m_RotationAtTouch = ring->GetRotation();
    if (std::shared_ptr<CWidget> highlight = HighlightOf(index)) highlight->FadeIn(m_HighlightFadeTime);
}

void CInteractiveRingsContainer::DropHoldObject() {
    CBaseInteractiveObject::DropHoldObject();
    if (!m_HeldRing) return;
    if (std::shared_ptr<CWidget> highlight = HighlightOf(FindRingIndex(m_HeldRing)))
        highlight->FadeOut(m_HighlightFadeTime);
    m_HeldRing.reset();
}

void CInteractiveRingsContainer::OnRingClickRotate(const SEventCallInfo& info) {
    if (!IsActive() || m_Snapping) return;
    int32_t index = -1;
    std::shared_ptr<CMinigameObject> ring = RingOfSender(info, index);
    if (!ring) return;
    const float rotation = ring->GetRotation();
    // A press that turned the ring is a drag, not a click.
    if (std::fabs(m_RotationAtTouch - rotation) > kClickTurnSlack) return;
    const float desired = GetDesiredAngle(static_cast<size_t>(index));
    const float ahead = Wrap(kTwoPi - Wrap(rotation) + Wrap(desired));
    float step = std::min(ahead, m_RotationStepByClicking);
    if (std::fabs(step) < kClickStepMinimum) step = m_RotationStepByClicking;
    // The clicked ring alone: partners follow drags only.
    RotateRing(ring, step, kClickTurnTime);
}

// --- The frame ---

void CInteractiveRingsContainer::Update(float timeStep) {
    CBaseInteractiveObject::Update(timeStep);
    if (!IsActive() || IsEditorMode()) return;
    if (m_CurrentReshuffle > 0.0f)
        UpdateReshuffle(timeStep);
    else if (m_WobbleRunning)
        UpdateWobble(timeStep);
    else if (m_HeldRing)
        UpdateHeldRing(timeStep);
    else
        UpdateIdle(timeStep);
}

void CInteractiveRingsContainer::UpdateHeldRing(float timeStep) {
    const std::shared_ptr<CMinigameObject> ring = m_HeldRing;
    const vec2 pointer = ring->GetInputPosition();
    const vec2 pivot = ring->GetPositionAbsolute();
    const vec2 now = pointer - pivot;
    const vec2 before = m_LastPointerPosition - pivot;
    m_LastPointerPosition = pointer;
    float delta = IrPointerAngle(now) - IrPointerAngle(before);
    if (delta > kTwoPi * 0.5f)
        delta -= kTwoPi;
    else if (delta < -kTwoPi * 0.5f)
        delta += kTwoPi;
    RotateRingWithPartners(ring, delta, 0.0f);
    const int32_t index = FindRingIndex(ring);
    if (index >= 0 && static_cast<size_t>(index) < m_HintRotation.size())
        m_HintRotation[static_cast<size_t>(index)] -= delta;
    m_SoundTimer -= timeStep;
    if (m_SoundTimer <= 0.0f && delta != 0.0f) {
        m_SoundTimer = m_TimeToFireSound;
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->Play(m_SoundOnRotate, false);
    }
    std::shared_ptr<IInput> input = GetInput();
    if (input && input->WasKeyReleased(kPrimaryButton)) DropHoldObject();
}

}  // namespace zk
