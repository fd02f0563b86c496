#pragma once
// CHOInstance: one hidden-object scene as the player plays it. The items
// under its roots, the number the player must find and the state of the
// search (running, stopped, finished, play time). It hands itself to the
// hidden-object inventory of its kind when it starts; the inventory lists
// the items, takes the picks and finishes it. Every instance is registered
// process-wide; the instances of one scene form a sequence ordered by
// "Order Number" whose first unfinished instance starts from the HUD's
// per-frame pass. It can host a minigame loaded into a target node.

#include "Core/Source/GameObjects/LogicObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseMinigame;
class CGameSaver;
class CHierarchy;
class CHoMinigameBase;
class CHOInventory;
class CHOItemBase;
class CProject_CustomMap;

class CHOInstance : public CLogicObject {
    ZK_RTTI_CLASS(CHOInstance)

public:
    CHOInstance() noexcept = default;
    ~CHOInstance() override;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& characters) override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& outFlag) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void UpdateFromScene() override;
    bool IsActive() override { return m_Running; }
    void OnZoomShowed() override;
    void OnZoomClosed() override;
    // A scene saved while it runs is written as paused on leave: it resumes
    // on the next entry with the time played until the save.
    using CLogicObject::Save;
    bool Save(CGameSaver& saver) override;

    // --- Operations added by the class, in their order ---
    // Only while cheats are enabled: FinishInstance.
    virtual void CheatFinish();
    // A shown, unfinished HO minigame is skipped; otherwise every item is
    // activated and then picked.
    virtual void FinishInstance();
    // "FoundItems" (plus the items in play when asked) reached
    // "RealHoItemsToFound".
    virtual bool IsFinished(bool countItemsInPlay) const;
    virtual const std::string& GetHintTextOnSwitcher() const { return m_HintTextOnSwitcher; }
    virtual bool IsBlockedByBackground() const { return m_BlockedByBackground; }
    virtual void BlockByBackground() { m_BlockedByBackground = true; }
    virtual void UnblockByBackground() { m_BlockedByBackground = false; }
    // The minigame hierarchy has been instantiated under the target node.
    virtual bool IsMinigameLoaded() const;
    virtual bool IsMinigameRunning() const;
    virtual void SetupMinigame(bool show);
    virtual bool IsHoMinigameActive() const;
    virtual bool IsHoMinigameShown() const;
    virtual bool HasHoMinigame() const;
    virtual std::shared_ptr<CHoMinigameBase> GetHoMinigameBase() const;
    virtual bool StartHoMinigame();
    virtual bool PauseHoMinigame();
    virtual bool ResumeHoMinigame();

    // --- Life cycle ---
    // Bound method "StartHoGame": starts the instance through its inventory,
    // or marks it to launch on the next enter or zoom show.
    void StartHoGame();
    // Pauses a running instance, keeping its state.
    void StopHoGame();
    // The win, run by the inventory's finish.
    void FinishHoGame();
    // "On HO Instance Finished" and "OnFinished", unless ignored.
    void CallOnFinishedEvents();
    // Back to new; kept pending while running or waiting for its finished
    // events, and done once when it stops.
    void ResetInstance();
    // ResetInstance on every registered instance of the hierarchy; whether
    // any instance lay in it.
    static bool ResetAllInHierarchy(const CHierarchy* hierarchy);
    bool IsResetPending() const { return m_ResetPending; }
    // Bound method "OnMinigameLoaded".
    void OnMinigameLoaded();
    void PerformActionsOnLeave();
    bool CanStartNow();
    std::shared_ptr<CHOInventory> GetHoInventory() const;

    // --- Registry and sequences ---
    static const std::vector<CHOInstance*>& GetAllInstances();
    // The HUD's per-frame pass: rebuilds the sequences when dirty, then
    // starts the first unfinished instance of each whose conditions hold.
    static void CheckInstanceSequences();
    static void SortInstances();
    void AutoStartSequence();
    CHOInstance* GetSequenceHead() const { return m_SequenceHead; }
    CHOInstance* GetNextInSequence() const { return m_NextInSequence; }
    static void FindHoInstances(CHierarchy* hierarchy, std::vector<std::shared_ptr<CHOInstance>>& out);

    // --- Items ---
    void FindHoItems(std::vector<std::shared_ptr<CHOItemBase>>& out);
    void FindAllHoItems(std::vector<std::shared_ptr<CHOItemBase>>& out);
    bool DoesItemMatch(const std::shared_ptr<CHOItemBase>& item) const;
    void ClaimRequiredItems();
    // Gives the instance its direct child items and its required items,
    // unless it owns an item already.
    void ClaimOwnItems();
    void GetItemsToCollect(std::vector<std::weak_ptr<CHOItemBase>>& out) const;
    std::shared_ptr<CHOItemBase> ChooseRandomItemToFind(bool onlyActive,
                                                        const std::shared_ptr<CHierarchyObject>& target, bool onScreen);
    // Picks one unfound item at random; empty when none is left.
    std::shared_ptr<CHOItemBase> PickRandomItem();
    // The item a hint points at: one of the listed items still to find,
    // at random, preferring those that lie in the scene (its zoom content
    // or hierarchy root); empty when none is left. Nothing is picked.
    std::shared_ptr<CHOItemBase> GetHintItem(const std::shared_ptr<CHierarchyObject>& scene);
    void IncreaseFoundItems();
    void CheatFindItem();
    void AddItemLabelsToInput();
    int32_t GetItemsLeftToFind() const { return m_RealHoItemsToFound - m_ItemsInPlay - m_FoundItems; }
    int32_t GetRealItemsToFind() const { return m_RealHoItemsToFound; }
    int32_t GetOrderNumber() const { return m_OrderNumber; }
    bool IsBuiltInLocation() const { return m_BuiltInLocation; }
    bool IsLaunchedAutomatically() const { return m_Running || m_LaunchOnEnter; }
    bool IsInCurrentContent() const;
    bool IsHintAvailable() const;

    // --- Minigames and time ---
    std::shared_ptr<CBaseMinigame> GetHoMinigame() const;
    // Whether a minigame plays the instance now: its shown HO minigame, or
    // the replacement game loaded into its target node while it runs.
    bool IsPlayedAsMinigame() const;
    static std::shared_ptr<CBaseMinigame> GetRunningMinigame();
    std::shared_ptr<CHierarchyObject> GetHoSceneRoot() const;
    std::shared_ptr<CWidget> GetSuperFrogFinalImage() const;
    int32_t GetPlayTime() const;
    void StartPlayTimer();
    void StopPlayTimer();

    // Saved state the inventory writes.
    int32_t m_FoundItems = 0;                                  // "FoundItems"
    int32_t m_RealHoItemsToFound = 2147483647;                 // "RealHoItemsToFound"
    bool m_ItemsAssigned = false;                              // "ItemsAssigned"
    std::vector<reference_ptr<CHOItemBase>> m_ItemsToCollect;  // "ItemsToCollect"
    // Items listed on the inventory and not found yet; not saved.
    int32_t m_ItemsInPlay = 0;

    reference_ptr<CHierarchyObject> m_HOSceneRoot;             // "HO Scene Root"
    std::vector<reference_ptr<CHierarchyObject>> m_ZoomRoots;  // "Zoom Roots"
    int32_t m_RequiredItemsCount = 100;                        // "HO Required Items count"
    int32_t m_OrderNumber = 1;                                 // "Order Number"
    reference_ptr<CProject_CustomMap> m_MinigameHierarchy;     // "Minigame hierarchy"
    reference_ptr<CWidget> m_MinigameTargetNode;               // "Minigame target node"
    reference_ptr<CHoMinigameBase> m_HoMinigame;               // "Ho Minigame"
    bool m_MiniHOInstance = false;                             // "Mini HO Instance"
    bool m_SuperFrog = false;                                  // "Super Frog"
    bool m_HORandomOrder = false;                              // "HO Random Order"
    bool m_FrogInstance = false;                               // "FROG Instance"
    std::vector<reference_ptr<CHOItemBase>> m_RequiredItems;   // "Required items"
    std::string m_HintTextOnSwitcher;                          // "Hint text on switcher"
    bool m_ExtrasInstance = false;                             // "Extras Instance"
    bool m_BuiltInLocation = false;                            // "Built in location"
    std::string m_HoGameCursor;                                // "Ho game cursor"
    bool m_ShowHoItemEffectsOnCollect = true;                  // "Show Ho Item effects on collect"
    reference_ptr<CWidget> m_SuperFrogFinalImage;              // "Super Frog Final Image"
    std::string m_HOFindingSound;                              // "HO Finding Sound"
    bool m_LaunchOnEnter = false;                              // "LaunchOnEnter"
    bool m_CallOnFinishedEvents = false;                       // "CallOnFinishedEvents"
    bool m_FirstTimeStarted = true;                            // "First Time Started"
    bool m_IgnoreOnFinishEvents = false;                       // "Ignore OnFinish events"
    int32_t m_PlayTime = 0;                                    // "PlayTime"
    bool m_UsePrioritySorting = false;                         // "Use priority sorting"

private:
    void LeaveRegistry();
    // The project's game time (milliseconds); 0 without a project.
    int32_t CurrentGameTime() const;
    // The run play time takes the game time since the run clock.
    void AdvanceRunPlayTime();
    // Connects the minigame hierarchy's "OnLoad" and pours it into the
    // target node, once.
    void RequestMinigameLoad();
    // The loaded minigame's objects leave the target node.
    void RemoveMinigameContent();
    // The first HO minigame below the target node, prepared for this
    // instance and remembered as "Ho Minigame".
    void AdoptLoadedHoMinigame();

    CHOInstance* m_SequenceHead = nullptr;
    CHOInstance* m_NextInSequence = nullptr;
    bool m_ResetPending = false;
    bool m_Running = false;
    bool m_BlockedByBackground = false;
    bool m_MinigameLoadRequested = false;
    bool m_MinigameJustLoaded = false;
    int32_t m_PlayClockStart = -1;
    int32_t m_RunPlayTime = 0;
    int32_t m_RunClock = 0;
    bool m_MinigamePlayed = false;
};

}  // namespace zk
