#pragma once
// The game the minigame-end tests play: a real project on real map files
// with the kit's standard HUD (its skip button blocked while the skip
// progress animation runs), the mechanics sounds of minigames, an
// inventory bar with a static item, and the room "Room" (file
// "dusty_room.morlmap") with the test minigame "Puzzle" and its pieces,
// notes under its events, a guidelines pop-up, a zoom scene with an
// open-able close-up, a zooming rectangle, a switcher to "Hall", a comment
// box and a second minigame "Other". "Hall" holds the minigame
// "HallPuzzle".
//
// What happens is heard in one journal, in order: the engine's own log
// lines ("Skipping MG ...", the mechanics sounds), the notes, the triggers
// listened to, the game event reporter's and the feature pack's reports and
// what the test minigame sees when its skip runs.

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/Forwarder.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MinigameReports.h"
#include "Tests/Support/LogCapture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CInventory;
class CItem;
class CMinigameObject;
}  // namespace zk

namespace projecttest {
class AchievementEar;
}

namespace endtest {

// The test minigame: counts its starts; its skip tells the journal whether
// a zoom is still open and whether the HUD's skip button takes input, then
// (unless told not to) ends the game as the base does.
class CEndGame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CEndGame)
public:
    CEndGame() noexcept = default;
    void SkipGame() override;
    // Takes the piece into the hand as concrete games do: as the cursor's
    // text (its texture cleared) or following the pointer; input then goes
    // to minigame pieces only.
    void Hold(const std::shared_ptr<zk::CMinigameObject>& piece, bool followPointer);

    int starts = 0;
    bool finishOnSkip = true;

protected:
    void StartGame() override { ++starts; }
};

// An object whose reflected "Heard" writes its name into the journal.
class CEndEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CEndEar)
public:
    CEndEar() = default;
    void Heard();
};

// An animator that only notes its steps: it finishes when its time is used
// up (or at once on Finish).
class EndAnimator : public zk::CForwarder {
public:
    EndAnimator(std::string name, float duration);
    void Finish() override;
    bool IsFinished() override { return m_Finished; }
    void Update(float timeStep) override;
    std::vector<float> steps;

private:
    std::string m_Name;
    float m_Left;
    bool m_Finished = false;
};

struct EndOptions {
    float timeModifier = 1.0f;
    bool withInventory = true;
};

class EndWorld {
public:
    explicit EndWorld(const EndOptions& options = {});
    ~EndWorld();
    EndWorld(const EndWorld&) = delete;
    EndWorld& operator=(const EndWorld&) = delete;

    // In the room: the HUD moved into it, the minigames found.
    bool EnterRoom();
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return game.In<T>(name);
    }
    std::shared_ptr<zk::CMinigameObject> Piece(const std::string& name) const;
    std::shared_ptr<zk::CHUD> Hud() const;
    // The journal's lines since the last Clear, in order.
    std::vector<std::string> Journal() const;
    void Clear() { m_Log.Clear(); }
    // Hears the object's triggers as "<object>.<trigger>".
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers);
    // A new ear under the room's scene.
    std::shared_ptr<CEndEar> MakeEar(const std::string& name);
    // The minigame achievement events heard so far, as "<event>/<attribute>".
    const std::vector<std::string>& Achievements() const { return m_Achievements; }
    void ClearAchievements() { m_Achievements.clear(); }
    // Launches the puzzle and lets the launch's events settle.
    void Launch(const std::shared_ptr<CEndGame>& minigame);

    projecttest::MapGame game;
    // The game event reporter's minigame reports, "<event> <path>" in the
    // journal, the times kept in order.
    projecttest::MinigameReportScope reporter;
    // The feature pack's tracker: custom events ("custom <name> <value>")
    // and minigame reports ("pack launch <minigame>", "pack end
    // <minigame>") in the journal.
    std::shared_ptr<projecttest::CMinigameTrackingPack> pack = std::make_shared<projecttest::CMinigameTrackingPack>();
    std::shared_ptr<CEndGame> puzzle;

private:
    zk::TestSupport::LogCapture m_Log;
    projecttest::PackInstalled m_Pack{pack};
    std::shared_ptr<zk::CHierarchy> m_Ears;
    std::vector<std::string> m_Achievements;
    std::unique_ptr<projecttest::AchievementEar> m_AchievementEar;
    bool m_CheatsBefore = false;
};

}  // namespace endtest
