#pragma once
// CPlayCursorAnimationAction: plays an animation (a scenario or an animated
// panel) in place of the mouse cursor. While it plays the system cursor is
// hidden, a widget may follow the pointer, the item drop and the screen's
// widget input may be blocked and the affected objects are drawn on render
// layer 12; "ShowCursor", connected to the animation's "OnEnd", puts all of
// it back. "Playing" is a saved field, so a loaded game keeps the state.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CInventory;
class CWidget;

class CPlayCursorAnimationAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayCursorAnimationAction)

public:
    // Bit of the flag word: a scenario target plays backward.
    static constexpr uint32_t kReverseAnimationBit = 0x800000;
    // The cursor request that hides the system cursor while playing.
    static constexpr int kCursorRequestKey = 13;
    // The widget-input block set with "Block screen".
    static constexpr int kInputBlockId = 7;
    // The render layer the affected objects are raised to.
    static constexpr uint8_t kAffectedRenderLayer = 12;
    // The item-cursor state of an idle inventory.
    static constexpr int kIdleItemCursorState = 5;

    CPlayCursorAnimationAction() = default;

    // Ends the cursor animation: the cursor, the hover switch, the widget,
    // the input and drop blocks, the item in hand and the affected objects'
    // layers come back. Also runs when nothing plays.
    virtual void ShowCursor();

    // Keeps the following widget at the pointer while playing.
    void Update(float timeStep) override;

    bool IsPlaying() const { return m_Playing; }
    bool IsReverseAnimation() const { return (m_BoolFields & kReverseAnimationBit) != 0; }
    const std::vector<int>& GetSavedRenderLayers() const { return m_SavedRenderLayers; }
    int GetSavedItemCursorState() const { return m_SavedItemCursorState; }

    reference_ptr<CHierarchyObject> m_Target;                          // "Target"
    reference_ptr<CWidget> m_CursorFollowingWidget;                    // "Cursor Following widget"
    bool m_FollowTheCursor = false;                                    // "Follow the cursor"
    bool m_BlockItemDrop = false;                                      // "Block Item Drop"
    bool m_BlockScreen = true;                                         // "Block screen"
    std::vector<reference_ptr<CHierarchyObject2D>> m_AffectedObjects;  // "Affected Objects"
    bool m_Playing = false;                                            // "Playing"

protected:
    // Starts the target and, when it plays, takes over the cursor; refused
    // while playing or when the target does not start.
    bool DoFireAction() override;
    // Only the target: a scenario fake-plays, an idle panel is played.
    bool DoFakeFireAction() override;

private:
    // The target started for real; "Playing" follows its answer.
    bool StartTarget(const std::shared_ptr<CHierarchyObject>& target);
    void HideItemInHand(CInventory* inventory);
    void BlockInput(CInventory* inventory);
    void RaiseAffectedObjects();
    void RestoreItemInHand(CInventory& inventory);
    void RestoreAffectedObjects();
    // Whether the following widget may sit at the pointer (no item drawn
    // there by the inventory).
    static bool MayFollowPointer(CInventory* inventory);
    void MoveWidgetToPointer(CWidget& widget);

    std::vector<int> m_SavedRenderLayers;
    int m_SavedItemCursorState = kIdleItemCursorState;
};

}  // namespace zk
