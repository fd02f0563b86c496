#pragma once
// CHOInventory: the controller of a hidden-object game. An instance that
// starts hands itself to the inventory of its kind ("Mini Inventory",
// "Frog Inventory"); from then on the inventory is the game: it chooses the
// items, lists their labels, takes the picks, counts and punishes misses on
// the scene, offers the replacement game and finishes the instance. Every
// inventory is listed process-wide; the rest of the game reaches the running
// game through the first inventory that reports itself active. Effects and
// mechanics are strategy components chosen once from the two kind flags.

#include "Core/Source/GameObjects/LogicObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CActionVec2;
class CHierarchyObject2D;
class CHOEffects;
class CHOInstance;
class CHOItemBase;
class CHOItemFindLogic;
class CHOSizeMechanics;
class CHOTypeMechanics;
class CInvOpenBehavior;
class CParticleEffect2D;
class CScenario;
struct SEventCallInfo;
struct SHOLabelSettings;
struct vec2i;

class CHOInventory : public CLogicObject {
    ZK_RTTI_CLASS(CHOInventory)

public:
    CHOInventory() noexcept;
    ~CHOInventory() override;

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& outFlag) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnPointerClick(const std::shared_ptr<CWidget>& target, const vec2& position, int32_t button,
                        int32_t clicks) override;
    void OnTap(const std::shared_ptr<CWidget>& target, const vec2& position) override;
    // The size mechanics' IsHoActive; false without size mechanics.
    bool IsActive() override;
    // A zoom showed or closed: the labels of the running game follow.
    void OnZoomShowed() override;
    void OnZoomClosed() override;
    // The display follows a zoom that was shown or closed, or starts to
    // close; the inventory's own state decides whether anything changes.
    void RefreshForZoom();

    // --- Operations added by the class, in their order ---
    virtual void Open();
    virtual void Close();
    virtual void CheatFinish();

    // --- The inventories ---
    static std::shared_ptr<CHOInventory> GetActiveInventory();
    // The first live inventory of that kind.
    static std::shared_ptr<CHOInventory> FindHoInventory(bool mini, bool frog);
    // Entries of the process-wide list, live or not yet dropped.
    static size_t GetRegisteredInventoryCount();
    std::shared_ptr<CHOInstance> GetCurrentHoInstance() const { return m_CurrentInstance.lock(); }

    // --- The game ---
    bool StartHoGame(const std::shared_ptr<CHOInstance>& instance);
    void StopHoGame();
    void FinishHoGame(bool byReplacementGame);
    void FinishByReplacementGame();
    bool CanPickItem(const std::shared_ptr<CHOItemBase>& item);
    // The inventory's part of picking an item; PickItem calls it.
    void HandleFoundItem(const std::shared_ptr<CHOItemBase>& item);
    // Bound method "InventoryEffectsOnItemFoundFinished".
    void InventoryEffectsOnItemFoundFinished();
    // Bound method "SuperFrogGameFinished".
    void SuperFrogGameFinished();
    // The finale of a finished "Super Frog" instance: the completed elements
    // travel to the instance's "Super Frog Final Image", which is revealed,
    // and then the game finishes.
    void PlaySuperFrogFinale();
    void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item);
    void OnItemActivationChanged(const std::shared_ptr<CHOItemBase>& item);
    void NotifyItemsInstanceStarted();
    std::shared_ptr<CHOItemBase> PickRandomItem();
    void CheatFindItem();
    const std::vector<std::shared_ptr<CHOItemBase>>& GetItemList() const { return m_ItemList; }
    void SetShowVisualsOnHoItemFound(bool show) { m_ShowVisualsOnHoItemFound = show; }

    // --- Replacement game ---
    bool IsHoReplacementGameAvailable();
    bool IsHoReplacementGameActive();
    void ShowHoReplacementGame();
    void HideHoReplacementGame();

    // --- Clicks, taps and punishment ---
    bool IsClickOnHoScene(const std::shared_ptr<CHierarchyObject>& object);
    // Records a synthetic tap on the scene root, judged by the next update.
    void ReportMissclick();
    void UpdatePunishment(float timeStep, bool miss);
    void Punish();
    void EndPunishment();
    bool IsPunished() const;
    // Bound method "OnDifficultySettingsUpdate".
    void OnDifficultySettingsUpdate();
    int32_t GetMissClickCount() const { return m_MissClickCount; }
    bool HasPendingClick() const { return m_ClickPending; }
    float GetPunishmentTimeLeft() const { return m_PunishmentTimeLeft; }

    // --- Open animation, layout and resizing ---
    void ApplyOpenProgress(float progress);
    float GetOpenProgress() const { return m_OpenProgress; }
    // Bound method "RefreshResizing".
    void RefreshResizing();
    // Bound method "OnWindowChanged".
    void OnWindowChanged(const vec2i& size);
    // Bound methods "OnHoItemLabelMouseEnter" and "OnHoItemLabelMouseLeave".
    void OnHoItemLabelMouseEnter(const SEventCallInfo& info);
    void OnHoItemLabelMouseLeave(const SEventCallInfo& info);
    // The effects place the labels of the item list again, the item just
    // found (or none) crossed off; a scene that shows or hides its minigame
    // asks for it too.
    void ActualizeLabels(const std::shared_ptr<CHOItemBase>& found);
    float GetLabelsAreaWidth();
    float GetLabelsAreaHeight();
    reference_ptr<CScenario> GetFrogItemFlyScenario() const { return m_FrogItemFlyScenario; }
    reference_ptr<CScenario> GetFrogElementCompletedScenario() const { return m_FrogElementCompletedScenario; }
    std::shared_ptr<CPanel> GetImageHintLabelBackground() const;
    std::shared_ptr<CScenario> GetCompleteSuperFrogItemScenario() const;
    std::shared_ptr<CParticleEffect2D> GetSuperFrogFlightParticle() const;
    static std::shared_ptr<CActionVec2> FindPositionKey(const std::shared_ptr<CScenario>& scenario, bool first);

    // --- Components ---
    void CreateComponents();
    // The label settings of the effects: the found and not-found looks and
    // the font.
    SHOLabelSettings GetLabelSettings() const;
    const std::shared_ptr<CHOEffects>& GetEffects() const { return m_Effects; }
    const std::shared_ptr<CHOSizeMechanics>& GetSizeMechanics() const { return m_SizeMechanics; }
    const std::shared_ptr<CHOTypeMechanics>& GetTypeMechanics() const { return m_TypeMechanics; }
    const std::shared_ptr<CHOItemFindLogic>& GetItemFindLogic() const { return m_ItemFindLogic; }

    // Reflected fields, in registration order.
    bool m_MiniInventory = false;                                // "Mini Inventory"
    bool m_FrogInventory = false;                                // "Frog Inventory"
    bool m_ParticlesGeneratedOnHitmap = false;                   // "Particles generated on hitmap"
    reference_ptr<CScenario> m_ItemFoundScenario;                // "Item found scenario"
    reference_ptr<CScenario> m_InvItemFoundScenario;             // "Inv Item found scenario"
    reference_ptr<CScenario> m_FrogElementCompletedScenario;     // "Frog element completed scenario"
    reference_ptr<CScenario> m_FrogItemFlyScenario;              // "Frog item fly scenario on frog completed"
    reference_ptr<CScenario> m_CompleteSuperFrogItemScenario;    // "Complete Super Frog Item Scenario"
    bool m_UseFlight = false;                                    // "Use Flight"
    float m_FlightDuration = 1.0f;                               // "Flight Duration"
    float m_FlightAmplitude = 50.0f;                             // "Flight Amplitude"
    int32_t m_NumOscilations = 2;                                // "Num Oscilations"
    reference_ptr<CParticleEffect2D> m_ParticleEffect;           // "Particle Effect"
    uint32_t m_MaxLabelColumnsCount = 100;                       // "Max label columns count"
    bool m_CenterHorizontalLabels = false;                       // "Center horizontal labels"
    float m_ItemNameSpacing = 0.5f;                              // "Item name spacing"
    float m_MinLineSpacing = 0.2f;                               // "Min line spacing"
    float m_MaxLineSpacing = 0.3f;                               // "Max line spacing"
    float m_SpeedOfHoItem = 500.0f;                              // "Speed of Ho Item"
    std::string m_Font = "Default";                              // "Font"
    color m_NotFoundItemsColor{1.0f, 1.0f, 1.0f, 1.0f};          // "Not found items color"
    bool m_ChangeFoundItemLabelColor = true;                     // "Change found item label color"
    color m_FoundItemsColor{1.0f, 0.0f, 0.0f, 1.0f};             // "Found items color"
    reference_ptr<CParticleEffect2D> m_FlyingItemParticle;       // "Flying item particle"
    reference_ptr<CParticleEffect2D> m_InvItemFoundFX;           // "Inv Item found FX"
    reference_ptr<CHierarchyObject2D> m_LabelsArea;              // "Labels area"
    reference_ptr<CScenario> m_ItemDeactivatedLabelScenario;     // "Item Deactivated label scenario"
    reference_ptr<CPanel> m_ImageHintPanel;                      // "Image Hint Panel"
    float m_ImageHintShowTime = 1.0f;                            // "Image Hint Show Time"
    vec2 m_ImageHintPanelSize{0.0f, 0.0f};                       // "Image Hint Panel Size"
    color m_ImageHintPanelColor{0.0f, 0.0f, 0.0f, 0.0f};         // "Image Hint Panel Color"
    reference_ptr<CPanel> m_ImageHintLabelBackground;            // "Image Hint Label Background"
    reference_ptr<CParticleEffect2D> m_PunishmentFX;             // "Punishment FX"
    float m_PunishmentTime = 0.0f;                               // "Punishment Time"
    bool m_ItemFlyToInventory = false;                           // "Item fly to inventory"
    reference_ptr<CScenario> m_ItemToInventoryFlightScenario;    // "Item to inventory flight scenario"
    std::vector<reference_ptr<CWidget>> m_SuperFrogBackgrounds;  // "Super Frog Backgrounds"
    bool m_UseCurvedHoItemFlight = false;                        // "Use Curved HoItem Flight"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectLeft;        // "Snap To Object Left"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectRight;       // "Snap To Object Right"
    bool m_ShowVisualsOnHoItemFound = true;                      // "ShowVisualsOnHoItemFound"
    bool m_UseOldLogic = true;                                   // "Use old logic"

private:
    // The frame's pending click or tap: whether it was a miss on the scene
    // (with its achievement reports); the pending click stays until Update
    // clears it.
    bool JudgePendingClick();
    // The tap indicator for a touch tap, after the punishment step.
    void ShowPendingTapIndicator(bool miss);
    // The items of a starting instance into the item list.
    void FillItemList(const std::shared_ptr<CHOInstance>& instance);
    // The old logic's choice kept as the instance's items to collect.
    void KeepChosenItems(const std::shared_ptr<CHOInstance>& instance,
                         const std::vector<std::weak_ptr<CHOItemBase>>& chosen);
    // A loaded minigame that runs, or an HO minigame that plays.
    bool IsMinigameKeepingBusy(const std::shared_ptr<CHOInstance>& instance) const;
    void UpdateCheatKeys();
    void UpdateOpenAnimation(float timeStep);
    void CollectOpenBehaviours();
    bool IsHierarchyFastForwarding();
    // The hierarchy fast-forwards in a mode with bit 0 inside the Extras.
    bool IsExtrasFastForward();

    std::shared_ptr<CHOSizeMechanics> m_SizeMechanics;
    std::shared_ptr<CHOTypeMechanics> m_TypeMechanics;
    bool m_Opening = false;
    bool m_PunishmentEnabled = false;
    int32_t m_ClicksToPunish = 20;
    float m_ClickTimeToPunish = 0.0f;
    float m_OpenProgress = 1.0f;
    float m_OpenSpeed = 1.0f;
    float m_OpenRate = 0.0f;
    std::vector<std::shared_ptr<CInvOpenBehavior>> m_OpenBehaviours;
    int32_t m_MissClickCount = 0;
    float m_MissClickWindow = 0.0f;
    float m_PunishmentTimeLeft = 0.0f;
    std::shared_ptr<CHOItemFindLogic> m_ItemFindLogic;
    std::shared_ptr<CHOEffects> m_Effects;
    bool m_BackSwitchPending = true;
    std::vector<std::shared_ptr<CHOItemBase>> m_ItemList;
    std::weak_ptr<CHOInstance> m_CurrentInstance;
    std::weak_ptr<CHierarchyObject> m_PendingClickTarget;
    bool m_ClickPending = false;
    bool m_ClickWasTap = false;
    vec2 m_ClickPosition{0.0f, 0.0f};
};

}  // namespace zk
