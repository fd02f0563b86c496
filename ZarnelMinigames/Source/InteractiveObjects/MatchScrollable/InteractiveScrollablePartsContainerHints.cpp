// The scrollable-parts container's hints: whether a strip lies out of
// place, and the hint system pointing at one such strip, picked from a
// random start.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <cstddef>

namespace zk {

bool CInteractiveScrollablePartsContainer::IsOutOfPlace(const CInteractiveScrollablePart& strip) const {
    return int64_t{strip.CircularDistance()} > int64_t{m_ScrollOffsetTolerance};
}

bool CInteractiveScrollablePartsContainer::HasHintToShow() {
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : GetStrips())
        if (IsOutOfPlace(*strip)) return true;
    return false;
}

std::shared_ptr<CInteractiveScrollablePart> CInteractiveScrollablePartsContainer::PickHintStrip() {
    const size_t count = m_Strips.size();
    const auto start = static_cast<size_t>(Rand()) % count;
    for (size_t step = 0; step < count; ++step) {
        std::shared_ptr<CInteractiveScrollablePart> strip = m_Strips[(start + step) % count].lock();
        if (strip && IsOutOfPlace(*strip)) return strip;
    }
    return nullptr;
}

std::vector<vec2> CInteractiveScrollablePartsContainer::HintPoints(CInteractiveScrollablePart& strip) {
    // In the strip's own coordinates: the top centre, where the picture's
    // top edge belongs, and the same column moved by the offset change
    // that brings the strip home the shorter way, where the nearest copy of
    // that edge stands now. "Solution Scroll" names the same place modulo
    // the period while only the strip's own drags moved it, but misses
    // the moves of links and of a random start.
    const float centre = strip.GetWidth() / 2.0f;
    const auto correction = static_cast<float>(strip.ShortestCorrection());
    const vec2 origin = strip.GetPositionAbsolute();
    const vec2 home = strip.LocalToGlobalVector(vec2{centre, 0.0f});
    const vec2 now = strip.LocalToGlobalVector(vec2{centre, correction});
    return {vec2{origin.x + home.x, origin.y + home.y}, vec2{origin.x + now.x, origin.y + now.y}};
}

void CInteractiveScrollablePartsContainer::RefreshHintState() {
    CBaseInteractiveObject::RefreshHintState();
    // Without a hint system there is nothing to show the hint with.
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    if (!hints || m_Strips.empty()) return;
    std::shared_ptr<CInteractiveScrollablePart> strip = PickHintStrip();
    if (!strip) return;
    if (m_SimpleHintsOnly) {
        hints->PlayHintEffect(std::vector<std::shared_ptr<CHierarchyObject>>{strip}, false);
        return;
    }
    hints->ShowHintEffects(HintPoints(*strip));
}

}  // namespace zk
