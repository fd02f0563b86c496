#pragma once
// CInteractiveScrollablePartsContainer: a puzzle of vertical strips
// (CInteractiveScrollablePart) whose pictures scroll endlessly, placed
// directly in a scene. It collects the strips below it, links them by its
// "Game description" so that scrolling one strip scrolls others by a whole
// multiple, moves them away from 0 once at the start (by each strip's
// "Start Scroll", or at random), lets all strips glide home when a drag ends
// with every strip within the tolerance, and finishes when every strip is
// back at 0. It plays its scroll sound while the player keeps scrolling and
// points its hints at a strip out of place.
//
// "Game description": lines separated by the two characters backslash and
// n; a line "A;B;C" links strip A (the source) to strip B with the whole
// factor C, strips numbered from 0 in the order they were found (depth
// first, parents before children). Other lines, and links naming a strip
// that is not there, are ignored with an error line; blank lines silently.
//
// Files: InteractiveScrollablePartsContainer.cpp (fields, set-up, links,
// scrolling, the snap, the solution, the sound, the skip),
// InteractiveScrollablePartsContainerHints.cpp (the hints).

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CInteractiveScrollablePart;

// A link of the description: scrolling the source scrolls the target by
// the factor times the amount.
struct SScrollLink {
    std::weak_ptr<CInteractiveScrollablePart> source;
    std::weak_ptr<CInteractiveScrollablePart> target;
    int32_t factor = 0;
};

class CInteractiveScrollablePartsContainer : public CBaseInteractiveObject {
    ZK_RTTI_CLASS(CInteractiveScrollablePartsContainer)

public:
    CInteractiveScrollablePartsContainer() noexcept = default;
    ~CInteractiveScrollablePartsContainer() override;

    // --- Inherited operations ---
    // The base's update, then the scroll sound.
    void Update(float timeStep) override;
    // The strips and links forgotten, then the base's step.
    void Uninitialize() override;
    // Some strip lies farther from 0 than the tolerance.
    bool HasHintToShow() override;
    // The base's hint, then the hint system points at a strip out of place.
    void RefreshHintState() override;
    // Every strip at 0 at once (the caller finishes).
    void Skip() override;
    // The strips, the links and, once in the object's saved life, the start
    // offsets.
    void Initialize() override;
    using CBaseInteractiveObject::Initialize;

    // --- Operations added by the class ---
    // Scrolls the direct link targets of the strip by factor x amount.
    void PropagateScroll(CInteractiveScrollablePart& strip, float amount);
    // Starts every strip's glide home when all lie within the tolerance.
    void TrySnapAll();
    // Finishes when every strip sits exactly at 0.
    void CheckSolved();

    // --- State ---
    // A drag moved a strip in this frame (the sound counts such frames).
    void SetScrolling() { m_Scrolling = true; }
    float GetScrollTime() const { return m_ScrollTime; }
    // The live strips in their order (gone ones left out).
    std::vector<std::shared_ptr<CInteractiveScrollablePart>> GetStrips() const;
    const std::vector<SScrollLink>& GetLinks() const { return m_Links; }
    bool IsLoadedFromSave() const { return m_LoadedFromSave; }

    // --- Fields, in registration order ---
    std::string m_GameDescription;          // "Game description"
    uint32_t m_ScrollOffsetTolerance = 10;  // "Scroll offset tolerance"
    bool m_SimpleHintsOnly = false;         // "Simple hints only"
    float m_TimeToFireSound = 1.0f;         // "Time to fire sound"
    std::string m_ScrollSound;              // "Scroll sound"
    bool m_RandomizeStartOffset = false;    // "Randomize start offset"
    bool m_LoadedFromSave = false;          // "Loaded from save"

private:
    // The strips below the container, depth first.
    void CollectStrips();
    // The links of "Game description".
    void ParseDescription();
    // The start offsets: random moves, or each strip's "Start Scroll".
    void ApplyRandomStart();
    void ApplyStartScrolls();
    // The strip lies farther from 0 than "Scroll offset tolerance".
    bool IsOutOfPlace(const CInteractiveScrollablePart& strip) const;
    // The strip the hint points at: the first, cyclically from a random
    // start, that lies farther from 0 than the tolerance; empty when none.
    std::shared_ptr<CInteractiveScrollablePart> PickHintStrip();
    // The two points of the full hint, in absolute coordinates.
    std::vector<vec2> HintPoints(CInteractiveScrollablePart& strip);

    std::vector<std::weak_ptr<CInteractiveScrollablePart>> m_Strips;
    std::vector<SScrollLink> m_Links;
    bool m_Scrolling = false;
    float m_ScrollTime = 0.0f;
};

}  // namespace zk
