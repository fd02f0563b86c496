#pragma once
// CHOGame: one second-generation hidden-object game. It names its mechanics
// (look and rules), the HO list it shows its items on and the backgrounds
// under which its items lie, and is played as a sequence of instances in
// hierarchy order. Every loaded game is kept in one registry, which the
// HUD's autostart pass and the HO switchers read.
//
// Files: HOGame.cpp (fields, registry, load), HOGameFlow.cpp (instances,
// entering and leaving, the end, cheat keys, font texts), HOGamePicking.cpp
// (picks, activation, taps), HOGamePunishment.cpp (the punish cycle).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CAnimationTemplate;
class CHOBackground;
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOMechanics;
class CHOPunishSettings;
class CProject;
class CWidget;
struct SEventCallInfo;

class CHOGame : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOGame)

public:
    // Engine key codes of the tester keys.
    static constexpr int32_t kKeySpace = 18;
    static constexpr int32_t kKeyReturn = 19;
    static constexpr int32_t kKeyF1 = 82;
    // Game content kind of the Extras content.
    static constexpr int32_t kExtrasContent = 2;

    CHOGame() noexcept;
    ~CHOGame() override;

    // --- Life (HOGame.cpp, HOGameFlow.cpp) ---
    void OnLoad() override;
    void Uninitialize() override;
    void EnterLocation() override;
    void LeaveLocation() override;
    bool KeyboardKeyUp(int32_t key) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    // The live registered games, in registry order (copies).
    static std::vector<std::shared_ptr<CHOGame>> GetLiveGames();
    // The HUD's per-frame pass: TryAutostart on every live game.
    static void AutostartGames();

    // --- Flow (HOGameFlow.cpp) ---
    // Starts the next playable instance, or logs a warning.
    void StartNextInstance();
    void TryAutostart();
    void StartInstance(const std::shared_ptr<CHOGameInstance>& instance);
    // The first instance not started, unless an earlier one is unfinished.
    std::shared_ptr<CHOGameInstance> GetNextInstance();
    // Every instance below the game, depth first in child order.
    std::vector<std::shared_ptr<CHOGameInstance>> CollectInstances();
    // "Custom list", else the mechanics' default list.
    std::shared_ptr<CHOList> GetList() const;
    // The items under each background (its own items only), in order.
    std::vector<std::shared_ptr<CHOGameItem>> CollectItems();
    // The next items the list shows once an entry's items are all found:
    // the first unfound assigned item without an entry and the similar
    // items right after it.
    std::vector<std::shared_ptr<CHOGameItem>> GetNextListItems();
    void RegisterInputListener();
    void UnregisterInputListener();
    // Cheats: every assigned item, or one unfound item at random, picked
    // automatically.
    void FindAllItems();
    void FindRandomItem();
    virtual void Enter();
    virtual void Exit();
    virtual void FireGameActivated();
    virtual void FireGameDeactivated();
    virtual bool HasBackSwitcher();
    virtual void SwitchBack();
    virtual void EndGame();
    virtual void OnInstanceEnded(const std::shared_ptr<CHOGameInstance>& /*instance*/, bool /*endedByCheat*/) {}

    // --- Picking and taps (HOGamePicking.cpp) ---
    virtual void OnItemPicked(const std::shared_ptr<CHOGameItem>& item, bool automatic);
    // Bound "DoPickLogic": the delay timer's callback.
    void DoPickLogic(const SEventCallInfo& info);
    // Bound "PickAnimEnded": the end-of-instance test.
    void PickAnimEnded(std::shared_ptr<CAnimationTemplate> animation);
    void ReportItemFound(const std::shared_ptr<CHOGameItem>& item, bool automatic);
    void ItemActivated(const std::shared_ptr<CHOGameItem>& item);
    void ItemDeactivated(const std::shared_ptr<CHOGameItem>& item);
    bool IsPickDisabled();
    void OnPointerClick(const std::shared_ptr<CWidget>& widget, const vec2& position, int32_t button,
                        int32_t sequenceKey) override;
    void OnTap(const std::shared_ptr<CWidget>& widget, const vec2& position) override;
    void HandleTap(const std::shared_ptr<CWidget>& widget, const vec2& position, bool showIndicator);
    virtual void JudgeTap(const vec2& position, bool miss);

    // --- Punishment (HOGamePunishment.cpp) ---
    virtual void StartPunishment(float duration);
    virtual void RestartPunishment(float duration);
    virtual void ArmPunishReset(float duration);
    virtual void PunishReset();
    virtual void PunishEnd();
    bool IsPunished() const { return m_Punished; }
    int32_t GetMissCount() const { return m_MissCount; }
    void SetMissCount(int32_t count) { m_MissCount = count; }

    // --- References ---
    std::shared_ptr<CHOMechanics> GetMechanics() const;
    std::shared_ptr<CHOGameInstance> GetCurrentInstance() const;
    std::shared_ptr<CHOList> GetCurrentList() const;
    // The "Backgrounds" that resolve, in list order.
    std::vector<std::shared_ptr<CHOBackground>> GetBackgrounds() const;

    reference_ptr<CHOMechanics> m_Mechanics;                  // "Mechanics"
    reference_ptr<CHOList> m_CustomList;                      // "Custom list"
    std::vector<reference_ptr<CHOBackground>> m_Backgrounds;  // "Backgrounds"
    reference_ptr<CHOGameInstance> m_CurrentInstance;         // "Current instance"
    reference_ptr<CHOList> m_CurrentList;                     // "Current list"
    int32_t m_ListLayoutRows = 0;                             // "List layout rows"
    int32_t m_ListLayoutCols = 0;                             // "List layout cols"
    int32_t m_ListLayoutItPerInst = 0;                        // "List layout it per inst"
    int32_t m_ForcedMaxEl = 0;                                // "Forced max el"

    // The game ended through the back switcher; the coming Exit ends it.
    bool SwitchingBack = false;
    // Set by the find-all cheat; the instance's end reports it.
    bool EndedByCheat = false;

private:
    // The project of the game's hierarchy; empty without one.
    std::shared_ptr<CProject> FindProject();
    // The project's game content kind; none without a project.
    int32_t GetContentKind();
    // The game's hierarchy is the one the project plays now.
    bool IsShown();

    bool m_Punished = false;
    int32_t m_MissCount = 0;
};

}  // namespace zk
