#pragma once
// CInventoryBase: the sliding inventory bar. It holds a row of slots inside
// a clipping panel ("Slots panel") and an open progress between 0 (closed)
// and 1 (open). The bar never draws the progress itself: its open
// behaviours are handed it whenever it changes and move, colour or scrub
// the bar accordingly. The bar owns the progress, its speed and the rules
// that start, stop and reverse it: opening for a while, closing once the
// pointer has left, lockers that keep it shut, hiding it fully, freezing
// it. On the first entry it turns the designer's slot into a row of twenty,
// slides that row left and right, lays it out between two snap objects and
// lets a gamepad walk through the slots.

#include "Core/Source/GameObjects/LogicObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CFieldRef;
class CGameObject;
class CInvOpenBehavior;
class CInvOpenBehaviorMove;
class CScenario;
class CSlotBase;
struct SDragGestureEventInfo;

class CInventoryBase : public CLogicObject {
    ZK_RTTI_CLASS(CInventoryBase)

public:
    // The names a slot row's members get, and the size of the row.
    static constexpr const char kRefSlotName[] = "__INV_REF_SLOT__";
    static constexpr const char kSlotNamePrefix[] = "__INV_SLOT_";
    static constexpr int kRowSlotCount = 20;
    static constexpr int kSlideQueueLimit = 10;
    // The bar's timers: the gamepad's slot fade and the late refresh of the
    // gamepad's slot after a scroll; Close stops both.
    static constexpr const char kSlotsFadeTimer[] = "slots_fade_effect";
    static constexpr const char kUpdateContextTimer[] = "UpdateContext";

    // Sets the flag word's bit 0x400 (the bar's mark).
    CInventoryBase() noexcept;

    // --- Operations added by the class, in their order ---
    // Starts opening; refused while fast-forwarding, under the in-game menu,
    // locked, frozen or when the bar never closes (unless forced open).
    virtual void Open();
    // Opens for "Auto hide delay" seconds; on an open bar it only restarts
    // a running countdown.
    virtual void TimedOpen();
    // Jumps to a progress (clamped to 0..1); the progress after the call.
    virtual float SetOpenProgress(float progress);
    // Sets the moving flag.
    virtual void ResumeOpenMotion();
    // Starts closing, or arms the countdown while the bar may not close yet.
    virtual void Close();
    virtual float GetOpenProgress() const { return m_OpenProgress; }
    virtual void ForceOpen();
    virtual void ForceClose();
    // A drag forwarded by the slide area or the grab widget pulls the bar
    // open or shut through its Move behaviour.
    virtual void RemoteDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& widget);
    virtual void RemoteDragUpdate(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& widget);
    virtual void RemoteDragEnd(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& widget);
    // Fast-forwards the full-hide scenario playing now.
    virtual void FinishEffectScenario();
    virtual bool CanSlideForward();
    virtual bool CanSlideBackward();
    // Move the slots first..last (inclusive) by steps × "Slots distance".
    virtual void MoveSlotsForward(size_t first, size_t last, int steps);
    virtual void SlideForward();
    virtual void MoveSlotsBackward(size_t first, size_t last, int steps);
    virtual void SlideBackward();
    // Freezing as slid in opens the bar and keeps it open; any other change
    // closes it. A locked bar or one that never closes only stores the flag.
    virtual void Freeze(bool freeze, bool asSlidIn);
    // The full hide and its revert ("OnAccessChanged" after each).
    virtual void HideInventory();
    virtual void RevealInventory();
    // Each locker counts once; the bar stays shut until every locker
    // unlocked. A locker gone without unlocking is dropped at the next test.
    virtual void LockInventory(const std::shared_ptr<CRttiClass>& locker);
    virtual void UnlockInventory(const std::shared_ptr<CRttiClass>& locker);
    // Appends the slot (not the reference slot) and marks the list unsorted.
    virtual void AddSlot(const std::shared_ptr<CSlotBase>& slot);
    virtual void RemoveSlot(const std::shared_ptr<CSlotBase>& slot);
    // Set or clear "m_MouseOver", then Open or Close.
    virtual void NotifyOnMouseEnter();
    virtual void NotifyOnMouseLeave();
    // Lock counter above 0 or "Inventory Hidden".
    virtual bool IsLocked();
    virtual bool IsHidden() { return m_InventoryHidden; }
    virtual bool IsFrozen() { return m_Frozen; }
    virtual bool IsOpen() { return m_IsOpen; }
    virtual void SetOpenFlag(bool open) { m_IsOpen = open; }
    // Sorts by the x of each slot's target position, when marked unsorted.
    virtual void SortSlots();
    // Carries out the oldest queued slide.
    virtual void RunQueuedSlide();
    // Whether the slots panel holds the slot (wholly, or any overlap), with
    // a margin of 0.1; true without a panel or a slot.
    virtual bool IsSlotVisible(const std::shared_ptr<CSlotBase>& slot, bool whole);
    // Opens the bar and slides until the slot is wholly in view; the bar
    // may not close by itself for blockTime seconds.
    virtual void ShowSlot(const std::shared_ptr<CSlotBase>& slot, float blockTime);
    virtual void UpdateSlotsVisibility(bool whole);
    // Stops the playing effect scenario, rewinds and plays the given one.
    virtual void PlayEffectScenario(const std::shared_ptr<CScenario>& scenario);
    // Clones "Ref Slot" behind the last slot; empty without one.
    virtual std::shared_ptr<CHierarchyObject> CreateSlot();
    virtual std::shared_ptr<CSlotBase> GetLastOccupiedSlot();
    virtual std::shared_ptr<CSlotBase> GetLastEmptySlot();
    virtual std::shared_ptr<CSlotBase> GetLastSlotInView();
    // No pointer over the bar, no slot moving, not frozen, may close.
    virtual bool CanAutoHide();
    // Colours every slot's display panel.
    virtual void SetSlotsColor(const color& colour);

    // --- Inherited operations ---
    // Sorts, shows the slide buttons, runs the countdown, the slide queue
    // and the motion, and hands the progress to the behaviours.
    void Update(float timeStep) override;
    // "Resize Hook A" and "Resize Hook B" load into the snap objects.
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // Builds the slot row on the first entry, then lays it out.
    void EnterLocation() override;
    void Uninitialize() override;
    // In the editor: lists the bar's mechanics sounds.
    void OnCreate(bool loading) override;
    // Collects the open behaviours and starts the bar closed (or open when
    // it never closes).
    void OnLoad() override;
    void DeclareTriggers() override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    // --- Not virtual ---
    // Sets the open flag (progress above 0.01), then lets every behaviour
    // apply the progress in list order.
    void ApplyOpenProgress(float progress);
    bool IsAnimating() const { return m_Animating; }
    // Whether any slot's move is still under way.
    bool IsAnySlotMoving();
    // Moves the gamepad selection onto a visible slot.
    void FixFocusedSlot();
    // "RefreshResizing": lays the row out between the two snap objects.
    void RefreshResizing();
    // "OnWindowChanged": schedules RefreshResizing for the project's next
    // "OnWindowChanged".
    void OnWindowChanged(vec2i& size);
    void UpdateGamepadContextWidget();
    void SlotsFadeEffect(float progress);
    void SlotsDelayedFadeEffect(float progress);
    int FindFirstSlotInView(bool whole);
    int FindLastSlotInView(bool whole);
    int FindLastOccupiedSlot();
    int CountVisibleSlots();
    void SetGamepadUseTarget(const std::shared_ptr<CGameObject>& target);

    const std::vector<std::shared_ptr<CSlotBase>>& GetSlots() const { return m_Slots; }
    // Visits the slots of class TSlot in list order until visit answers true;
    // whether one did. The list is walked as it stands: visit must not add
    // or remove slots.
    template <class TSlot, class TVisit>
    bool VisitSlotsOf(TVisit&& visit) const {
        for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
            if (std::shared_ptr<TSlot> typed = rtti_pointer_cast<TSlot>(slot); typed && visit(typed)) return true;
        return false;
    }
    const std::vector<std::shared_ptr<CInvOpenBehavior>>& GetOpenBehaviors() const { return m_OpenBehaviors; }
    float GetOpenSpeed() const { return m_OpenSpeed; }
    bool IsMoving() const { return m_Animating; }
    bool CanBeClosed() const { return m_CanBeClosed; }
    bool IsCountingDown() const { return m_Counter; }
    bool IsClosePending() const { return m_ClosePending; }
    float GetTimeToHide() const { return m_TimeToHide; }
    int GetHideCounter() const { return m_HideCounter; }
    size_t GetSlideQueueSize() const { return m_SlideQueue.size(); }
    int GetGamepadSelection() const { return m_GamepadSelection; }
    void SetGamepadSelection(int index) { m_GamepadSelection = index; }
    bool IsMouseOver() const { return m_MouseOver; }
    bool IsFirstEnter() const { return m_FirstEnter; }
    const vec2& GetSlotsOffset() const { return m_SlotsOffset; }
    float GetSlotsDistance() const { return m_SlotsDistance; }
    std::shared_ptr<CSlotBase> GetRefSlot() const;
    std::shared_ptr<CPanel> GetSlotsPanel() const;

    // --- The slot row (InventoryBaseSlots.cpp, InventoryBaseGamepad.cpp) ---
    // The slot row's share of the frame update, in frame order: Update calls
    // RefreshSlideButtons after the base update, CountDownKeepOpenTime after
    // the auto-hide countdown, then UpdateSlotRowMotion (its answer is
    // whether slots were moving; the pending close follows it) and, after
    // the open motion, FollowSelectionWhileMoving with that answer.
    // UpdateSlotRow runs all four in that order.
    void RefreshSlideButtons();
    void CountDownKeepOpenTime(float timeStep);
    bool UpdateSlotRowMotion();
    void FollowSelectionWhileMoving(bool moving);
    void UpdateSlotRow(float timeStep);
    // The gamepad actions the bar knows (the widget gamepad interface).
    static constexpr int32_t kPadSelect = 1;
    static constexpr int32_t kPadDeselect = 2;
    static constexpr int32_t kPadSlideLeft = 4;
    static constexpr int32_t kPadSlideRight = 5;
    static constexpr int32_t kPadPick = 11;
    static constexpr int32_t kPadUseItem = 13;
    static constexpr int32_t kPadView = 18;
    static constexpr int32_t kPadViewEnd = 19;
    // The bar as the activation object of a gamepad controller: the view
    // controller (input type 18) switches on with "OnGamepadViewAction", the
    // item-use one (19) with "OnGamepadUseItemAction"; both switch off with
    // "OnInventoryClose". Other types get no events.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    // The slot at the index, empty outside the list.
    std::shared_ptr<CSlotBase> GetSlotAt(int index) const;
    bool HasSlideSpeedWarning() const { return m_SlideSpeedWarned; }
    const std::vector<int>& GetSlideQueue() const { return m_SlideQueue; }
    float GetKeepOpenTime() const { return m_CloseBlockTime; }
    bool IsGamepadViewMode() const { return m_GamepadViewMode; }
    // --- End of the slot row's block ---

    // The static references of the two snap fields (the legacy lookup).
    static CFieldRef s_SnapLeftField;
    static CFieldRef s_SnapRightField;

    // Reflected fields, in registration order.
    reference_ptr<CPanel> m_SlotsPanel;                     // "Slots panel"
    reference_ptr<CScenario> m_FullHideScenario;            // "Full Hide effect scenario"
    reference_ptr<CScenario> m_RevertFullHideScenario;      // "Revert Full Hide effect scenario"
    float m_SlotsSlideSpeed = 100.0f;                       // "Slots slide speed"
    float m_SlotsDistance = 80.0f;                          // "Slots distance"
    float m_AutoHideDelay = 1.0f;                           // "Auto hide delay"
    reference_ptr<CWidget> m_SlideLeftButton;               // "Slide Left Button"
    reference_ptr<CWidget> m_SlideRightButton;              // "Slide Right Button"
    bool m_CanBeClosed = true;                              // "Can Be Closed"
    bool m_SlideByOne = true;                               // "Slide By One"
    reference_ptr<CScenario> m_ShowEffectScenario;          // "Show effect scenario"
    reference_ptr<CScenario> m_HideEffectScenario;          // "Hide effect scenario"
    reference_ptr<CWidget> m_ItemFlightRoot;                // "Item Flight Root"
    reference_ptr<CWidget> m_StaticItemFlightRoot;          // "Static Item Flight Root"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectLeft;   // "Snap To Object Left"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectRight;  // "Snap To Object Right"
    bool m_MouseOver = false;                               // "m_MouseOver"
    bool m_Counter = false;                                 // "Counter"
    vec2 m_SlotsOffset{0.0f, 0.0f};                         // "Slots Offset"
    reference_ptr<CSlotBase> m_RefSlot;                     // "Ref Slot"
    float m_TimeToHide = 0.0f;                              // "Time to hide"
    bool m_InventoryHidden = false;                         // "Inventory Hidden"
    bool m_FirstEnter = true;                               // "First Enter"

protected:
    // The guards Open, TimedOpen and SetOpenProgress share: fast-forward,
    // the in-game menu, locked, frozen, never closing.
    bool IsOpenRefused();
    bool IsFastForwarding();
    bool IsInGameMenuActive();
    // Sets the progress and ends the motion once it passes its end.
    void StepMotion(float timeStep);
    // The progress the Move behaviour reads at the pointer.
    float ProgressAtPointer(SDragGestureEventInfo* info);
    void DropExpiredLockers();
    // The slot row's helpers (InventoryBaseSlots.cpp, InventoryBaseGamepad.cpp).
    void BuildSlotRow();
    float GetSlideSpeed(int steps);
    void MoveSlotRow(size_t first, size_t last, float shift, int steps);
    bool SlotHoldsItem(int index) const;
    bool HandlePadSelect();
    bool HandlePadDeselect();
    bool HandlePadSlide(int direction);
    bool m_SlideSpeedWarned = false;

    // --- Opening, closing and loading helpers ---
    // Scrubs the show (progress above 0) or hide scenario to the progress.
    void ScrubEffectScenario();
    // The open guards, and a Move behaviour to drag through.
    bool IsRemoteDragRefused();
    // The bar's absolute position minus the pointer's.
    vec2 DragOffsetAt(const SDragGestureEventInfo* info);
    // Fills the open behaviours from "Open Behavior"; longest: their largest
    // duration.
    void CollectOpenBehaviors(float& longest);
    // --- End of the opening helpers ---

    std::vector<std::shared_ptr<CSlotBase>> m_Slots;
    bool m_SlotsUnsorted = false;
    float m_OpenProgress = 0.0f;
    float m_OpenSpeed = 1.0f;
    float m_Speed = 1.0f;
    bool m_Animating = false;
    bool m_ClosePending = false;
    bool m_ForceOpen = false;
    bool m_ForceClose = false;
    bool m_Frozen = false;
    bool m_IsOpen = false;
    int m_HideCounter = 0;
    std::vector<std::weak_ptr<CRttiClass>> m_Lockers;
    float m_CloseBlockTime = 0.0f;
    std::vector<int> m_SlideQueue;
    std::vector<std::shared_ptr<CInvOpenBehavior>> m_OpenBehaviors;
    std::shared_ptr<CInvOpenBehaviorMove> m_MoveBehavior;
    std::shared_ptr<CScenario> m_EffectScenario;
    vec2 m_DragOffset{0.0f, 0.0f};
    bool m_DragJustStarted = false;
    int m_GamepadSelection = -1;
    bool m_GamepadViewMode = false;
    reference_ptr<CGameObject> m_GamepadUseTarget;
};

}  // namespace zk
