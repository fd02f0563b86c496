#pragma once
// The ground of the minigame base's own tests: a game on real map files
// with the locations "Hall" (where the content starts) and "Attic", whose
// scene holds the probe minigame "Puzzle" (in the closed zoom "Closeup" when
// asked), ears for its event lists, and a gamepad controller it drives; a
// HUD map whose HUD has a help label, a help dialog and a skip progress
// animation; the project's mechanics sounds of minigames. The probe records
// its initialisations and starts; once heard, the journal takes in the
// order they run the puzzle's triggers ("Puzzle.<trigger>"), its event
// lists ("<event> actions"), its "InitializeGame" and "StartGame" and the
// achievement events it sends ("Puzzle Enter"); the achievement ear keeps
// those events apart too. The attic's "OnStart" list also logs the note
// "puzzle start actions".

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CZoomContent;
}  // namespace zk

namespace lifetest {

class CLifeProbeGame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CLifeProbeGame)
public:
    CLifeProbeGame() noexcept = default;

    // Each call as "<what> init=<FirstTimeInitialized> started=<FirstTimeStarted>
    // active=<Active>".
    void InitializeGame() override;
    void StartGame() override;
    bool UsesHOInventory() override { return hoInventory; }
    // With endInStart the start ends the game (as a composite with nothing
    // left to play does).

    std::vector<std::string> calls;
    // Where the calls are heard too, when set.
    std::shared_ptr<std::vector<std::string>> journal;
    int initializations = 0;
    int starts = 0;
    bool hoInventory = false;
    bool endInStart = false;
};

struct LifeOptions {
    // The content has its HUD map; its HUD has a help label.
    bool hud = true;
    bool helpLabel = true;
    // The puzzle lies in the zoom content "Closeup", hidden at first.
    bool zoomed = false;
    // The attic puzzle's "Dont touch HUD".
    bool dontTouchHUD = false;
    // The attic's puzzle comes from the file as a game saved while it ran
    // and after the player had left it once: "Active", "WasLeaved",
    // "FirstTimeInitialized" and "FirstTimeStarted" cleared, "PlayTime" 1500.
    bool savedRunning = false;
    float timeModifier = 1.0f;
    std::string helpText = "HELP_ATTIC_PUZZLE";
    // The skip recharge and difficulty of the player's profile.
    float skipRecharge = 40.0f;
    float difficulty = 0.75f;
};

// The events of the lists the attic map has ears for.
inline const std::vector<std::string> kLifeHeardEvents = {"OnStart", "OnPaused", "OnMinigameRestored",
                                                          "OnMinigameLeft"};
// The mechanics sounds minigames play, and the note of the attic's start.
inline const std::vector<std::string> kLifeMechanicsSounds = {"Minigame_Starting", "Minigame_Finishing",
                                                              "Minigame_Skipping"};
inline const char* const kLifeStartNote = "puzzle start actions";
// Every trigger of the minigame base.
inline const std::vector<std::string> kLifeTriggers = {"Minigame started", "Minigame stopped",   "Minigame finished",
                                                       "Minigame skipped", "OnMinigameRestored", "OnMinigameLeft",
                                                       "OnAnimStart",      "OnAnimEnd"};

class LifeGame : public projecttest::MapGame {
public:
    explicit LifeGame(const LifeOptions& options = {});
    ~LifeGame();

    // The player's way to the puzzle: into the hall (the start-up
    // location), then the attic.
    ::testing::AssertionResult EnterAttic();
    // The attic's loaded hierarchy (the content keeps the maps it loaded).
    std::shared_ptr<zk::CHierarchy> Attic() const;
    std::shared_ptr<CLifeProbeGame> Puzzle() const;
    std::shared_ptr<zk::CZoomContent> Closeup() const;
    std::shared_ptr<zk::CHUD> Hud() const;
    // The content's play time, which the frames move on by the real time
    // they take: tests set it where they measure.
    void SetGameTime(uint32_t milliseconds);
    // Starts the journal on the attic puzzle's triggers, event lists,
    // calls and achievement events.
    void Hear();
    const std::vector<std::string>& Journal() const { return *m_Journal; }
    void ClearJournal() { m_Journal->clear(); }
    // The minigame achievement events heard, as "<event>" or
    // "<event>/<attribute>" with the sender's name: "Puzzle Enter".
    const std::vector<std::string>& Achievements() const { return m_Achievements; }
    void ClearAchievements() { m_Achievements.clear(); }

private:
    std::shared_ptr<std::vector<std::string>> m_Journal = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<projecttest::TriggerLog> m_Triggers;
    std::vector<std::string> m_Achievements;
    bool m_HearAchievements = false;
    projecttest::AchievementEar m_AchievementEar;
};

// A probe game "Puzzle" made in the hierarchy, under the parent (the root
// when none is given).
std::shared_ptr<CLifeProbeGame> MakeLifeProbe(zk::CHierarchy& map, const zk::HierarchyObjectPtr& parent = nullptr);

// The text of an achievement event kind or attribute the minigames send.
std::string LifeEventName(int32_t event, int32_t attribute);

}  // namespace lifetest
