// The rings container's hints: the query (a ring still needs a turn beyond
// the tolerance), the simple hint (every ring wobbles by five degrees,
// three swings in a second, highlighted meanwhile) and the full hint (the
// hint system's effect from a ring's grab point to where that point stands
// once the ring has made its remaining turn).
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk {

namespace {

constexpr float kIrHintDegreesToRadians = 0.017453292f;

}  // namespace

bool CInteractiveRingsContainer::NeedsHint(size_t index) const {
    if (index >= m_Rings.size() || index >= m_HintRotation.size() || !m_Rings[index].ring) return false;
    const float tolerance = m_RingAngleTolerance * kIrHintDegreesToRadians;
    const float rotation = NormalizeHintRotation(m_HintRotation[index]);
    return rotation > tolerance && kTwoPi - rotation > tolerance;
}

bool CInteractiveRingsContainer::HasHintToShow() {
    for (size_t i = 0; i < m_Rings.size(); ++i)
        if (NeedsHint(i)) return true;
    return false;
}

void CInteractiveRingsContainer::RefreshHintState() {
    CBaseInteractiveObject::RefreshHintState();
    if (!m_SimpleHintsOnly) {
        ShowRingHint();
        return;
    }
    m_WobbleTimeLeft = m_WobbleDuration;
    m_WobbleRunning = true;
    for (const SRingRecord& record : m_Rings)
        if (record.ring) record.ring->StartHighlighter(false);
}

void CInteractiveRingsContainer::ShowRingHint() {
    const size_t n = m_Rings.size();
    if (n == 0) return;
    const auto start = static_cast<size_t>(Rand()) % n;
    for (size_t tried = 0; tried < n; ++tried) {
        const size_t c = (start + tried) % n;
        if (!NeedsHint(c)) continue;
        const std::shared_ptr<CMinigameObject>& ring = m_Rings[c].ring;
        const vec2 offset = c < m_HintStartPointOffsets.size() ? m_HintStartPointOffsets[c] : vec2{0.0f, 0.0f};
        const vec2 grab = ring->LocalToGlobalVector(offset);
        const vec2 pivot = ring->GetPositionAbsolute();
        // Where the grab point stands once the ring has made its remaining turn.
        const vec2 ahead = Matrix4::TransformVector(Matrix4::MakeRotationZ(m_HintRotation[c]), grab);
        if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance())
            hints->ShowHintEffects({pivot + grab, pivot + ahead});
        return;
    }
}

void CInteractiveRingsContainer::UpdateWobble(float timeStep) {
    m_WobbleTimeLeft = std::max(m_WobbleTimeLeft - timeStep, 0.0f);
    const float t = m_WobbleDuration > 0.0f ? m_WobbleTimeLeft / m_WobbleDuration : 0.0f;
    const float offset = std::sin((1.0f - t) * kWobbleSwings * kTwoPi) * kWobbleAmplitude;
    for (const SRingRecord& record : m_Rings)
        if (record.ring) record.ring->SetRotation(record.ring->GetRotation() + offset - m_WobbleOffset);
    m_WobbleOffset = offset;
    if (m_WobbleTimeLeft > 0.0f) return;
    m_WobbleRunning = false;
    m_WobbleOffset = 0.0f;
    for (const SRingRecord& record : m_Rings)
        if (record.ring) record.ring->EndHighlighter(false);
}

}  // namespace zk
