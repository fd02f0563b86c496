#pragma once
// CInteractiveLinkedSlidersContainer: the linked-sliders puzzle placed in a
// scene. It gathers the CInteractiveLinkedSlider objects below it, places
// them at their start progress once in the life of a saved game
// ("loadedfromsave"), lets one slider be held at a time, finishes when
// every slider stands within its tolerance of its correct position, puts
// them there on a skip, and hints by a two-point path along one slider's
// track that is not in place.

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"

#include <memory>
#include <vector>

namespace zk {

class CInteractiveLinkedSlider;

class CInteractiveLinkedSlidersContainer : public CBaseInteractiveObject {
    ZK_RTTI_CLASS(CInteractiveLinkedSlidersContainer)

public:
    using SliderList = std::vector<std::weak_ptr<CInteractiveLinkedSlider>>;

    CInteractiveLinkedSlidersContainer() noexcept = default;
    ~CInteractiveLinkedSlidersContainer() override;

    // --- Inherited operations ---
    // Empties the slider list, then the chain's step.
    void Uninitialize() override;
    // Some slider is not in place.
    bool HasHintToShow() override;
    // The base's "OnShowHint", then the hint path of one slider, drawn
    // cyclically from a random start, through the hint system.
    void RefreshHintState() override;
    // Every slider at its correct position, with its position check.
    void Skip() override;
    // Outside editor hierarchies: the slider list, and the start placement
    // unless "loadedfromsave".
    void Initialize() override;
    using CBaseInteractiveObject::Initialize;
    // The base's body, then a held slider is let go without its drop
    // events: a pause, a dialog or leaving the location would otherwise
    // keep every other slider from being picked up again.
    void DropHoldObject() override;

    // --- Operations added by the class ---
    virtual bool GetUseWidgetHighlighter() { return m_UseWidgetHighlighter; }
    virtual bool GetCheckSolutionStateEveryFrame() { return m_CheckSolutionStateEveryFrame; }

    // The sliders at and below the object, depth first, parent before
    // children, appended to the list.
    static void CollectSliders(CHierarchyObject& object, SliderList& list);
    // Finishes the puzzle when the list is not empty and every slider is in
    // place, first hiding (and un-highlighting) their texture panels.
    void TestSolution();

    const SliderList& GetSliders() const { return m_Sliders; }
    // Only one slider is held at a time.
    bool IsPickUpAllowed() const { return m_PickUpAllowed; }
    void SetPickUpAllowed(bool allowed) { m_PickUpAllowed = allowed; }

    // --- Fields ---
    bool m_LoadedFromSave = false;                // "loadedfromsave"
    bool m_UseWidgetHighlighter = false;          // "Use Widget Highlighter"
    bool m_CheckSolutionStateEveryFrame = false;  // "Check Solution State Every Frame"

private:
    SliderList m_Sliders;
    bool m_PickUpAllowed = true;
};

}  // namespace zk
