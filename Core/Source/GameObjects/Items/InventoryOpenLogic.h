#pragma once
// CInventoryOpenLogic: the event handler that slides an item inventory in
// and out. It owns an open progress from 0 (closed) to 1 (open), animates it
// at "Progress Speed", hands every new value to its open behaviours, and
// closes the inventory "Hide Delay" after nothing keeps it open any more (an
// item held from it, the pointer over it). Scenes drive it through its
// registered methods, a handle widget's drags can pull it along the move
// behaviour's path, and items picked from it or flying into it open it.

#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CInvOpenBehavior;
class CInvOpenBehaviorMove;
class CWidget;
struct SDragGestureEventInfo;

class CInventoryOpenLogic : public CInventoryEventHandler {
    ZK_RTTI_CLASS(CInventoryOpenLogic)

public:
    CInventoryOpenLogic() = default;

    void Update(float timeStep) override;
    void Uninitialize() override;
    // Collects the active open behaviours.
    void OnLoad() override;
    void OnItemWidgetPicked(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetAnimationEnd(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemWidgetAnimationStart(const InventoryPtr& inventory, const SlotPtr& slot,
                                    const WidgetPtr& widget) override;
    void OnItemWidgetDropped(const InventoryPtr& inventory, const SlotPtr& slot, const WidgetPtr& widget) override;
    void OnItemInserted(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;
    void OnItemChanged(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;

    // --- Own operations, in their order ---
    // Each does nothing while the hierarchy fast-forwards or the in-game
    // menu is up.
    virtual void Open();
    // Opens and schedules the close "Hide Delay" later.
    virtual void TimedOpen();
    // Closes, or waits while an item is held or the pointer is over it.
    virtual void Close();
    virtual void NotifyOnMouseEnter();
    virtual void NotifyOnMouseLeave();
    // Jumps to the target (clamped to 0..1) without animating; the
    // progress.
    virtual float SetOpenProgress(float target);
    virtual void StartProgressAnimation();
    // A handle widget's drag pulls the inventory along the move behaviour's
    // path; the end animates to the nearer end.
    virtual void RemoteDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged);
    virtual void RemoteDragUpdate(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged);
    virtual void RemoteDragEnd(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged);
    // Stores the progress, tells the inventory whether it is fully open and
    // hands the progress to every behaviour; nothing without an inventory.
    virtual void ApplyOpenProgress(const std::shared_ptr<CItemV2Inventory>& inventory, float progress);
    // Neither an item held nor the pointer over the inventory.
    virtual bool CanHide();
    virtual float GetOpenProgress() const { return m_Progress; }

    bool IsAnimating() const { return m_Animating; }
    bool IsHidePending() const { return m_HidePending; }
    float GetHideTimer() const { return m_HideTimer; }
    float GetSpeed() const { return m_Speed; }
    bool IsHolding() const { return m_Holding; }
    bool IsPointerOver() const { return m_PointerOver; }
    const std::vector<std::shared_ptr<CInvOpenBehavior>>& GetOpenBehaviors() const { return m_Behaviors; }
    std::shared_ptr<CInvOpenBehaviorMove> GetMoveBehavior() const { return m_MoveBehavior; }

    float m_ProgressSpeed = 1.0f;                 // "Progress Speed"
    float m_HideDelay = 1.0f;                     // "Hide Delay"
    reference_ptr<CItemV2Inventory> m_Inventory;  // "Inventory"

private:
    // Fast-forwarding or the in-game menu up.
    bool IsBlocked();
    // The progress the drag's point gives on the move behaviour's path;
    // false when the drag is ignored.
    bool RemoteDragProgress(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& dragged,
                            std::shared_ptr<CItemV2Inventory>& inventory, float& progress);

    float m_Progress = 1.0f;
    float m_Speed = 1.0f;
    float m_HideTimer = 0.0f;
    bool m_Animating = false;
    bool m_HidePending = false;
    bool m_Holding = false;
    bool m_PointerOver = false;
    std::vector<std::shared_ptr<CInvOpenBehavior>> m_Behaviors;
    std::shared_ptr<CInvOpenBehaviorMove> m_MoveBehavior;
};

}  // namespace zk
