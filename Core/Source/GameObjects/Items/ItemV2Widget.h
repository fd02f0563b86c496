#pragma once
// CItemV2Widget: the on-screen body of one item of the second item system.
// It shows its own copy of one of the definition's looks and turns the
// player's gestures into the item protocol: hover feedback, drag and grab
// with the device drag offset, the drop offered to what lies under the
// pointer (decided good or bad through a fake firing first), the flight
// back or the docking at once, and the gamepad's Select, Deselect and Pick.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CItemV2Appearance;
class CItemV2CurveFlight;
class CItemV2Flight;
class CItemV2Instance;
class CItemV2Owner;
class CParticleEffect2D;
struct SGestureEventInfo;

class CItemV2Widget : public CWidget {
    ZK_RTTI_CLASS(CItemV2Widget)

public:
    // The appearance kinds the widget picks itself.
    static constexpr int32_t kDefaultAppearance = 0;
    static constexpr int32_t kSlotAppearance = 2;
    static constexpr int32_t kHeldAppearance = 4;
    // The render layers of its tree: at rest, and raised while dragged or
    // flying.
    static constexpr uint8_t kRestingLayer = 7;
    static constexpr uint8_t kRaisedLayer = 13;
    // The cursor layer of item owners and their items.
    static constexpr int32_t kCursorLayer = 11;

    CItemV2Widget() noexcept = default;

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    bool HitTest(const vec2& point) override;
    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // Pick, Select and Deselect; true when consumed.
    bool OnGamepadAction(int32_t action) override;
    void SetActiveAreaOffset(const vec2& offset) override;
    // Items used on this widget go to its owner.
    bool UseItem(const std::shared_ptr<CWidget>& item) override;

    // Binds the widget to its item and shows the default look; false for
    // no item.
    virtual bool SetInstance(const std::shared_ptr<CItemV2Instance>& instance);
    virtual bool SelectAppearance(int32_t kind, bool fallBackToDefault);
    virtual bool RefreshAppearance();
    virtual void StartDropFlight();
    virtual void StartInsertFlight();
    virtual bool StartFlyEffect();
    virtual void StopFlyEffect();
    virtual void SetAppearanceVisible(bool visible);
    virtual std::shared_ptr<CItemV2Instance> GetInstance();
    virtual std::shared_ptr<CItemV2Owner> GetOwner();
    // The look's hint target, else the widget itself.
    virtual std::shared_ptr<CHierarchyObject2D> GetHintTarget();
    virtual bool IsGrabbed() { return m_Grabbed; }
    bool IsDragged() override { return m_Dragged; }
    virtual void SetAllowDrag(bool allow) { m_AllowDrag = allow; }
    virtual void SetAllowGrab(bool allow) { m_AllowGrab = allow; }
    virtual void SetAllowClick(bool allow) { m_AllowClick = allow; }
    // Scales the look to the widget and recomputes "Current Hotspot".
    virtual void FitAppearance();
    virtual void ApplyHover();
    // Pushes the widget back inside its scene's visible area.
    virtual void KeepInsideScene(const std::shared_ptr<CItemV2Widget>& widget);
    // Offers the item to the target; whether it was used.
    virtual bool DropOn(const std::shared_ptr<CWidget>& target, SGestureEventInfo* record);
    virtual void ReportDrop(const std::shared_ptr<CItemV2Instance>& item, bool used, bool gameProgression,
                            SGestureEventInfo* record);
    virtual void ClearInstance();
    virtual void RemoveAppearance();
    virtual void ShowHover(const std::shared_ptr<CItemV2Owner>& owner);
    virtual void HideHover(const std::shared_ptr<CItemV2Owner>& owner);
    virtual void OnFlightEnd();
    virtual void EndDrag(bool touch, bool cancelled);
    virtual void EndGrab(bool touch, bool cancelled);
    virtual void ReleaseItem(bool heldByGrab, bool touch, bool cancelled);
    // Touch (source 8) or 16; false for the mouse and for no record.
    virtual bool IsTouchGesture(const SGestureEventInfo* record);
    // 2 for touch, else 0: the value a good-use report carries.
    virtual int32_t GetInputReportValue(const SGestureEventInfo* record);
    virtual void OnInstanceChanged(const std::shared_ptr<CItemV2Instance>&) {}

    std::shared_ptr<CItemV2Appearance> GetAppearance();
    int32_t GetSelectedAppearance() const { return m_SelectedAppearance; }
    const vec2& GetCurrentHotspot() const { return m_CurrentHotspot; }
    bool IsAppearanceVisible() const { return m_AppearanceVisible; }
    bool IsDragAllowed() const { return m_AllowDrag; }
    bool IsGrabAllowed() const { return m_AllowGrab; }
    bool IsClickAllowed() const { return m_AllowClick; }
    bool IsFlying() const { return m_Flying; }
    std::shared_ptr<CItemV2Flight> GetFlight();
    std::shared_ptr<CParticleEffect2D> GetFlyEffect();

    // The class-wide keep-look switch (on at start-up): while off, a held
    // item's look hides. The cursor animation turns it off while it plays.
    static void SetKeepLookWhileHeld(bool keep);
    static bool GetKeepLookWhileHeld();

    // While set, a 2D scene treats the item's grab as a drag of the scene
    // itself (no target). Off unless code sets it.
    bool GetSceneDragFlag() const { return m_SceneDragFlag; }
    void SetSceneDragFlag(bool on) { m_SceneDragFlag = on; }

private:
    // Clones the look under the widget as its shown copy.
    void ShowLook(const std::shared_ptr<CItemV2Appearance>& look);
    void ApplyLookVisibility();
    void StartFlight();

    // --- The drag and grab gestures' own steps (ItemV2WidgetGestures.cpp) ---
    // A grab whose drag engaged over the item goes on as a drag: the drag
    // offset, the cursor hidden, the light and the context text reset.
    void TurnGrabIntoDrag(SGrabGestureEventInfo& info);

    reference_ptr<CItemV2Instance> m_Instance;      // "Instance"
    reference_ptr<CItemV2Appearance> m_Appearance;  // "Appearance"
    vec2 m_CurrentHotspot{0.0f, 0.0f};              // "Current Hotspot"
    int32_t m_SelectedAppearance = 0;               // "Selected Appearance"
    bool m_AppearanceVisible = true;                // "Appearance Visible"
    bool m_AllowDrag = true;                        // "Allow Drag"
    bool m_AllowGrab = true;                        // "Allow Grab"
    bool m_AllowClick = true;                       // "Allow Click"

    reference_ptr<CItemV2Flight> m_Flight;
    reference_ptr<CParticleEffect2D> m_FlyEffect;
    bool m_Flying = false;
    bool m_Dragged = false;
    bool m_Grabbed = false;
    bool m_HeldLookApplied = false;
    bool m_HoverWanted = false;
    bool m_HoverShown = false;
    bool m_SceneDragFlag = false;
};

}  // namespace zk
