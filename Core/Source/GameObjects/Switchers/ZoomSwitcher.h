#pragma once
// CZoomSwitcher: a clickable object on a location scene (an area over a
// drawer, a window, a pile of papers) that opens a close-up: it shows its
// target zoom content in the map's zoom scene. The player opens it with a
// click or tap, the gamepad's zoom action, an inventory item used on it, or
// an item held still over it for a moment (or pressed hard); while the
// pointer is over it the switcher shows its cursor and fades in a glow copy
// of its own picture. When its content expires for good the switcher fires
// "OnTargetExpired" and deactivates itself.
//
// Files: ZoomSwitcher.cpp (fields, opening, conditions, the content's expiry
// and hiding, the active test), ZoomSwitcherInput.cpp (clicks, gamepad,
// items used and dragged over it), ZoomSwitcherGlow.cpp (cursor and glow).

#include "Core/Source/GameObjects/ElementHoverOverlay.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CItem;
class CZoomContent;
class IGfxImage2D;
class IInventoryItemUse;

class CZoomSwitcher : public CGameObject {
    ZK_RTTI_CLASS(CZoomSwitcher)

public:
    static constexpr uint32_t kTurnOffGlimmeringAfterVisitBit = 0x40000000;
    static constexpr int32_t kDefaultCursorType = 7;  // "Close Up"
    // The gamepad's zoom action.
    static constexpr int32_t kGamepadZoom = 10;
    static constexpr int kCursorLayer = 3;
    static constexpr const char* kItemDragTimer = "ItemDrag";
    // Glow fade states: the hover overlay's.
    static constexpr int32_t kGlowFadingIn = kHighlightFadeIn;
    static constexpr int32_t kGlowFadingOut = kHighlightFadeOut;
    static constexpr int32_t kGlowStill = kHighlightIdle;

    CZoomSwitcher() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Reflected "SwitchToTarget": opens the zoom.
    virtual void SwitchToTarget();
    virtual reference_ptr<CZoomContent> GetTarget() const { return m_Target; }
    virtual bool AcceptsItems() { return true; }
    // Every condition under "Conditions" holds ("Failed to get Conditions
    // list: %s" and false when the field cannot be read).
    virtual bool CheckConditions();
    // Reflected, connected to the content's "OnExpired" and "OnHide".
    virtual void OnContentExpired();
    virtual void OnContentHidden();
    virtual int32_t GetCursorType() { return m_CursorType; }

    // "Hint Image", else the image of the cursor of "Cursor Type".
    std::string GetHintImage();
    // Seconds a dragged item must rest over the switcher before it opens.
    float GetItemDragOpenDelay();
    // Reflected "DraggedOverEvent" (the dwell timer).
    void DraggedOverEvent();
    // No zoom is open, or the switcher lies in the open one.
    bool PassesOpenZoomRule();
    bool IsTurnOffGlimmeringAfterVisit() const { return (m_BoolFields & kTurnOffGlimmeringAfterVisitBit) != 0; }

    float GetGlowLevel() const { return m_Glow.level; }
    int32_t GetGlowFadeState() const { return m_Glow.fade; }
    const std::shared_ptr<IGfxImage2D>& GetGlowImage() const { return m_Glow.image; }
    const CZoomItemDrag& GetItemDrag() const { return m_Drag; }

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void Uninitialize() override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    void OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragOver(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDragLeave(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    void OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) override;
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    bool IsActive() override;
    void UseOnObject(const std::shared_ptr<CWidget>& item) override;
    bool IsSpecialTarget() override { return true; }

    // --- Fields ---
    int32_t m_CursorType = kDefaultCursorType;  // "Cursor Type"
    reference_ptr<CZoomContent> m_Target;       // "Target"
    std::string m_HintImage;                    // "Hint Image"

protected:
    // The item-use path of UseOnObject, UseItem and the reflected
    // "UseOnObject": opens when an item is given and the switcher may open
    // with it; answers whether it opened.
    bool OpenWithItem(bool itemGiven);
    // While actions are only simulated (the hint search and the inventory
    // judging a use), opening is simulated too: with a target, "OnCloseUp"
    // runs simulated and nothing is shown, marked or linked. Answers whether
    // it simulated.
    bool SimulateSwitch();
    // The live inventory of the switcher's project (of the current project
    // for a switcher outside any); empty without one.
    std::shared_ptr<IInventoryItemUse> FindInventory() const;

private:
    // The reflected "UseOnObject" with the item the item system used.
    static void UseOnObjectWithItem(CZoomSwitcher* switcher, std::shared_ptr<CItem> item);
    void UpdateGlow(float timeStep);
    // (Re)starts the dwell timer with a fresh delay.
    void StartItemDragTimer();

    // The glow copy of the switcher's picture.
    SHoverOverlay m_Glow;
    CZoomItemDrag m_Drag;
};

}  // namespace zk
