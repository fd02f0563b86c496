#pragma once
// CItem: an inventory item, a game object the player finds on a location.
// It flies into a slot of the bar, can be taken into the hand, used on
// scene objects, put into item boxes, counted in instances or parts, or
// built up state by state as a composite item inside its own zoom. Its
// state fields keep its progress in the saved game. This class fixes the
// item's own data and rules: which texture and name it shows in each state,
// how it is collected, how instances are used up, what happens when a
// flight to or from the bar starts and ends, and how a composite item
// completes.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CActiveElement;
class CCompositeItemState;
class CCompositeItemZoomSwitcher;
class CFieldRef;
class CHierarchyObject2D;
class CInventorySlot;
class CInventoryWorldDefinition;
class CItemObject;
class CZoomContent;
struct SItemCollectRequest;

enum class EItemType : int32_t { Normal = 0, Parts = 1, Multiple = 2, Composite = 3 };
enum class EItemObjectState : int32_t { Gone = -1, OnMap = 0, InInventory = 1, TakenOut = 2 };

class CItem : public CGameObject {
    ZK_RTTI_CLASS(CItem)

public:
    // The texture name that matches no texture.
    static const std::string& NoTexture();

    // Starts "Inventory Worlds List" with one empty entry when the active
    // item logic settings define worlds.
    CItem() noexcept;

    // --- Operations added by the class, in their order ---
    // With cheats on: collects the item at once, a parts item first brought
    // to one part short.
    virtual void CheatCollect();
    // "Item Counter" + 1; "OnItemCounterChange" below "Parts Needed",
    // "OnItemCounterFinished" on it.
    virtual void IncrementItemCounter();
    virtual void AddPendingUse() { ++m_PendingUses; }
    // Into the inventory as the request asks; whether the item was taken.
    virtual bool Collect(const SItemCollectRequest& request);
    // "OnReturnedToMap", then the holder's "ItemFlightEnd" and
    // "ItemReturnedToMap". Nothing once the item is gone.
    virtual void OnReturnedToMap();
    // One more flight under way; "OnFlightStart".
    virtual void OnFlightStart();
    // Pending instance counted, dock particle, zoom switcher, slot refresh,
    // "OnFlightEnd", the holder's "ItemFlightEnd".
    virtual void OnFlightEnd();
    virtual void SetOwnerSlot(const std::shared_ptr<CHierarchyObject2D>& slot);
    // Also the holder when none is set (outside the editor).
    virtual void SetItemObject(const std::shared_ptr<CItemObject>& object);
    virtual void SetObjectState(EItemObjectState state) { m_ObjectState = static_cast<int32_t>(state); }
    virtual void SetItemCounter(int32_t counter) { m_ItemCounter = counter; }
    virtual void SetType(EItemType type) { m_Type = static_cast<int32_t>(type); }
    virtual bool IsFlying() { return m_FlightsInProgress > 0; }
    virtual bool IsCollectable() { return m_Collectable; }
    // Refreshes and answers "Is Complete" by the type's rule.
    virtual bool IsCollected();
    // The holder when it is an inventory slot.
    virtual std::shared_ptr<CInventorySlot> GetOwnerSlot();
    // The holder, slot or item box.
    virtual std::shared_ptr<CHierarchyObject2D> GetOwnerSlotObject();
    // The holder, else the scene item object, else empty.
    virtual std::shared_ptr<CHierarchyObject2D> GetHolder();
    virtual bool IsInSlot() { return GetOwnerSlot() != nullptr; }
    virtual const vec2& GetHotspotOffset() { return m_HotspotOffset; }
    virtual const vec2& GetDropAndSelectOffset() { return m_DropAndSelectOffset; }
    virtual const std::string& GetOnPanelImage();
    // The bar's icon, the item-box icon and the flight picture by state.
    virtual const std::string& GetSlotIconImage();
    virtual const std::string& GetItemBoxIconImage();
    virtual const std::string& GetIconImage();
    virtual const std::string& GetDisplayName();
    virtual const std::string& GetBaseName();
    // "3/5" for parts items, else the collected count.
    virtual std::string GetCounterText();
    virtual EItemType GetType() { return static_cast<EItemType>(m_Type); }
    virtual EItemObjectState GetObjectState() { return static_cast<EItemObjectState>(m_ObjectState); }
    virtual int32_t GetPartsNeeded() { return m_PartsNeeded; }
    virtual int32_t GetInstancesCollected() { return m_InstancesCollected; }
    // Whether the slot offers the item to the hand, and shows its counter.
    virtual bool IsTakeable();
    virtual bool IsCounterShown();
    virtual bool GetSkipFlyAnimation() { return m_SkipFlyAnimation; }
    virtual void SetZoomSwitcher(const std::shared_ptr<CCompositeItemZoomSwitcher>& switcher);
    virtual std::shared_ptr<CCompositeItemZoomSwitcher> GetZoomSwitcher();
    // The switcher opens the composite item's zoom.
    virtual void OpenCompositeView();
    virtual void CloseTargetZoom();
    // The composite indicator's activity: the hint system's answer when the
    // profile asks for it, else true.
    virtual bool IsActionIndicatorActive();
    virtual bool UpdateActionAvailable();
    virtual std::shared_ptr<CZoomContent> GetTargetZoom();
    // Once: complete, the item's own picture, "OnItemCompleted" when
    // notified, the slot refreshed (the zoom has no hint focus to drop yet).
    virtual void CompleteCompositeItem(bool notify);
    // Composite items only: applies the state and refreshes the slot.
    virtual void SetCompositeState(uint32_t state);
    virtual bool GetOverrideActionIndicatorPosition() { return m_OverrideActionIndicator; }
    // Composite items answer "Is Complete", every other kind true.
    virtual bool IsComplete();
    virtual void GetInventoryWorlds(std::vector<std::shared_ptr<CInventoryWorldDefinition>>& worlds);
    virtual bool BelongsToInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world);
    // Once per item: the dock particle at its slot.
    virtual void SpawnDockParticle();
    // "OnPickedFromLocation" (trigger and actions), with the finding sound
    // when asked.
    virtual void NotifyPickedFromLocation(bool playSound);
    // Uses one instance up; the instances left in hand.
    virtual int32_t ConsumeInstance();
    virtual bool GetKeepOnScreen() { return m_KeepOnScreen; }

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    // Holder links, "Group Icon Count" -1 read as 1, composite states.
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // Gone never, in the bar or taken out always, on the map by the game
    // object's rule (item boxes keep no registry to ask yet).
    bool IsActive() override;
    // The two item checks logged as errors, then the game object's.
    bool Validate(const HierarchyObjectPtr& object) override;

    // --- Not virtual ---
    // "ScheduleActionIndicatorUpdate": marks the holding slot for an
    // indicator refresh in its next update.
    void ScheduleActionIndicatorUpdate();
    // "OnZoomExpired": the indicator links dropped, then completed.
    void OnZoomExpired();
    void ConnectActionIndicatorTriggers();
    void DisconnectActionIndicatorTriggers();
    // The "State Name" of each composite state, in list order.
    std::vector<std::string> GetCompositeStateNames();
    // A composite item without states is completed silently, with a
    // warning.
    void ValidateCompositeItemStates();
    // Re-reads the applied state's name and texture.
    void ReadCompositeState();
    uint32_t GetCompositeState() const { return m_CompositeState; }
    int32_t GetItemCounter() const { return m_ItemCounter; }
    int32_t GetInstancesLeft() const { return m_InstancesLeft; }
    int32_t GetGroupIconCount() const { return m_GroupIconCount; }
    int32_t GetPendingUses() const { return m_PendingUses; }
    const std::string& GetCompositeStateTexture() const { return m_StateTexture; }
    const std::string& GetCompositeStateName() const { return m_StateName; }
    const vec2& GetActionIndicator() const { return m_ActionIndicator; }
    std::shared_ptr<CItemObject> GetItemObject();

    // The static references of "Hotspot Offset" and "Composite Item States".
    static CFieldRef s_HotspotOffsetField;
    static CFieldRef s_CompositeStatesField;

    // Reflected fields, in registration order.
    bool m_Collectable = true;                                       // "Collectable"
    std::string m_ItemName = "NO NAME";                              // "Item name"
    std::string m_MultipleName;                                      // "Item name (multiple instances)"
    std::string m_OnPanelImage;                                      // "On Panel Image"
    std::string m_IconImage;                                         // "Icon Image"
    std::string m_GroupIconImage;                                    // "Group Icon Image"
    std::string m_CompletedIconImage;                                // "Completed Icon Image"
    std::string m_ItemBoxIconImage;                                  // "Item Box Icon Image"
    vec2 m_HotspotOffset{0.0f, 0.0f};                                // "Hotspot Offset"
    vec2 m_DropAndSelectOffset{0.0f, 0.0f};                          // "Drop and select offset"
    int32_t m_PartsNeeded = 0;                                       // "Parts Needed"
    int32_t m_GroupIconCount = 1;                                    // "Group Icon Count"
    int32_t m_InstancesLeft = 1;                                     // "instances left"
    bool m_SkipFlyAnimation = false;                                 // "Skip fly animation"
    int32_t m_Type = 0;                                              // "Type"
    std::string m_Tag;                                               // "Tag"
    bool m_KeepOnScreen = true;                                      // "Keep on screen"
    std::vector<reference_ptr<CActiveElement>> m_Targets;            // "Targets"
    reference_ptr<CZoomContent> m_TargetZoom;                        // "Target Zoom"
    bool m_OverrideActionIndicator = false;                          // "Override Action Indicator position"
    vec2 m_ActionIndicator{0.0f, 0.0f};                              // "Action Indicator"
    int32_t m_ObjectState = 0;                                       // "Object state"
    bool m_DockParticleSpawned = false;                              // "Dock Particle Spawned"
    int32_t m_InstancesCollected = 0;                                // "instances Collected"
    int32_t m_ItemCounter = 0;                                       // "Item Counter"
    reference_ptr<CHierarchyObject2D> m_OwnerSlot;                   // "Owner Slot"
    reference_ptr<CItemObject> m_ItemObject;                         // "Item Object"
    reference_ptr<CCompositeItemZoomSwitcher> m_ZoomSwitcher;        // "Zoom Switcher"
    bool m_IsComplete = false;                                       // "Is Complete"
    uint32_t m_CompositeState = 0;                                   // "Composite State"
    std::vector<reference_ptr<CInventoryWorldDefinition>> m_Worlds;  // "Inventory Worlds List"

private:
    // --- Item helpers ---
    // The composite zoom switcher made in the slot on the first arrival.
    void CreateCompositeZoomSwitcher();
    // Calls the holder's reflected method of that name with this item; a
    // holder without one is skipped.
    void CallHolderFunction(const std::shared_ptr<CHierarchyObject2D>& holder, const std::string& name);
    // The achievements and the feature pack hear of a collection.
    void ReportCollection();
    // Connects (or disconnects) the target zoom's game-advancing actions
    // and game objects to "ScheduleActionIndicatorUpdate".
    void LinkActionIndicatorTriggers(bool connect);
    // The texture rules the three icon queries share; empty when none
    // applies.
    const std::string* FindStateIcon(bool groupForMultiple);
    // The composite states listed under "Composite Item States".
    std::vector<std::shared_ptr<CCompositeItemState>> GetCompositeStates();

    std::string m_StateTexture;
    std::string m_StateName;
    int32_t m_FlightsInProgress = 0;
    int32_t m_PendingUses = 0;
    bool m_ActionAvailable = false;
};

}  // namespace zk
