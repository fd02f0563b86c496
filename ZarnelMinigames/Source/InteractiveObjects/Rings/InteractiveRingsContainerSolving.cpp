// Solving the rings: the idle frame with the win test and the snap within
// the tolerance, the snap itself, and the reshuffle: the first group of
// rings (by size, then in lexicographic order) that marks every ring exactly
// once through itself and its partners is turned again at random speeds,
// eased in and out.
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zk {

namespace {

constexpr float kIrDegreesToRadians = 0.017453292f;
// The cover masks hold a bit per ring below the sentinel's all-ones value.
constexpr size_t kIrMaskRings = 63;
// Reshuffle speeds: pi to 4 pi radians per second.
constexpr float kIrPi = CInteractiveRingsContainer::kTwoPi * 0.5f;
constexpr float kIrSpeedSpan = 3.0f * kIrPi;

}  // namespace

// --- Win test and snap ---

void CInteractiveRingsContainer::UpdateIdle(float timeStep) {
    if (m_RandomizationTimeout > 0.0f) {
        m_RandomizationTimeout -= timeStep;
        return;
    }
    if (m_PerformSkip) {
        m_PerformSkip = false;
        SnapToDesired();
    }
    m_SoundTimer = 0.0f;
    if (AreRingsWithin(kSolvedDegrees)) {
        Finish();
    } else if (!m_Snapping && AreRingsWithin(m_RingAngleTolerance)) {
        LogTrace(__FILE__, __LINE__, "zk::CInteractiveRingsContainer::Update", 0,
                 "Ring pattern within tolerance treshhold: Adjusting rings.");
        SnapToDesired();
    }
}

bool CInteractiveRingsContainer::AreRingsWithin(float degrees) {
    const float limit = degrees * kIrDegreesToRadians;
    for (size_t i = 0; i < m_Rings.size(); ++i)
        if (m_Rings[i].ring && std::fabs(AngleDifference(m_Rings[i].ring->GetRotation(), GetDesiredAngle(i))) > limit)
            return false;
    return true;
}

void CInteractiveRingsContainer::SnapToDesired() {
    m_Snapping = true;
    for (size_t i = 0; i < m_Rings.size(); ++i) {
        const std::shared_ptr<CMinigameObject>& ring = m_Rings[i].ring;
        if (!ring) continue;
        float behind = Wrap(Wrap(ring->GetRotationAbsolute()) - Wrap(GetDesiredAngle(i)) + kTwoPi);
        // fmod keeps the sign: a ring far behind comes the short way too.
        if (behind < 0.0f) behind += kTwoPi;
        RotateObject(ring, behind > kIrPi ? kTwoPi - behind : -behind, kSnapTime, 0.0f);
    }
}

// --- Reshuffle ---

void CInteractiveRingsContainer::UpdateReshuffle(float timeStep) {
    const float progress =
        m_ReshuffleActionTime > 0.0f ? std::clamp(1.0f - m_CurrentReshuffle / m_ReshuffleActionTime, 0.0f, 1.0f) : 1.0f;
    float ease = 1.0f;
    if (progress < 0.25f)
        ease = 4.0f * progress;
    else if (progress > 0.75f)
        ease = 4.0f * (1.0f - progress);
    for (const SReshuffleMove& move : m_ReshuffleMoves) {
        if (move.record >= m_Rings.size()) continue;
        const SRingRecord& record = m_Rings[move.record];
        const float turn = move.speed * timeStep * ease;
        if (record.ring) record.ring->Rotate(turn);
        for (const SRingPartner& partner : record.partners)
            if (partner.ring) partner.ring->Rotate(partner.factor * turn);
    }
    m_CurrentReshuffle = timeStep > m_CurrentReshuffle ? 0.0f : m_CurrentReshuffle - timeStep;
}

std::vector<uint64_t> CInteractiveRingsContainer::CoverMasks() const {
    std::vector<uint64_t> covers(m_Rings.size(), 0);
    if (m_Rings.size() > kIrMaskRings) return covers;
    for (size_t i = 0; i < m_Rings.size(); ++i) {
        uint64_t marks = uint64_t{1} << i;
        for (const SRingPartner& partner : m_Rings[i].partners) {
            const uint64_t bit = uint64_t{1} << static_cast<uint32_t>(partner.index);
            marks = (marks & bit) ? kMarksTwice : marks | bit;
            if (marks == kMarksTwice) break;
        }
        covers[i] = marks;
    }
    return covers;
}

bool CInteractiveRingsContainer::IsExactCover(const std::vector<size_t>& subset, const std::vector<uint64_t>& covers,
                                              uint64_t all) {
    uint64_t marked = 0;
    for (size_t index : subset) {
        const uint64_t cover = covers[index];
        if (cover == kMarksTwice || (marked & cover) != 0) return false;
        marked |= cover;
    }
    return marked == all;
}

bool CInteractiveRingsContainer::NextCombination(std::vector<size_t>& subset, size_t n) {
    const size_t k = subset.size();
    if (k == 0 || k > n) return false;
    // The rightmost entry that can still move up; the ones after it follow.
    size_t i = k;
    while (i-- > 0)
        if (subset[i] < n - k + i) {
            ++subset[i];
            for (size_t j = i + 1; j < k; ++j) subset[j] = subset[j - 1] + 1;
            return true;
        }
    return false;
}

void CInteractiveRingsContainer::Reshuffle() {
    if (m_CurrentReshuffle > 0.0f) return;
    m_ReshuffleMoves.clear();
    const size_t n = m_Rings.size();
    if (n <= 2) return;
    if (n > kReshuffleRingLimit) {
        LogWarning(__FILE__, __LINE__, "zk::CInteractiveRingsContainer::Reshuffle", 0,
                   "%s: Reshuffle searches at most %d rings, this container has %d", GetPath().c_str(),
                   static_cast<int>(kReshuffleRingLimit), static_cast<int>(n));
        return;
    }
    const std::vector<uint64_t> covers = CoverMasks();
    const uint64_t all = (uint64_t{1} << n) - 1;
    std::vector<size_t> subset;
    bool found = false;
    for (size_t k = 2; k < n && !found; ++k) {
        subset.resize(k);
        std::iota(subset.begin(), subset.end(), size_t{0});
        do {
            found = IsExactCover(subset, covers, all);
        } while (!found && NextCombination(subset, n));
    }
    if (!found) return;
    for (size_t index : subset)
        m_ReshuffleMoves.push_back(SReshuffleMove{index, static_cast<float>(Rand()) / 32768.0f * kIrSpeedSpan + kIrPi});
    m_CurrentReshuffle = m_ReshuffleActionTime;
}

}  // namespace zk
