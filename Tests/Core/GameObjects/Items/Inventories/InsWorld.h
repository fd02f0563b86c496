#pragma once
// The played game of the IHOS instance tests: real map files through the
// real project, the sounds heard over the dummy driver, the game events
// heard by a recorder. "Tester" is the project's cheat profile.
// - "Hall" (hall.morlmap, scene "HallScene"): the start action
//   "StartSearch" naming the den's scene.
// - "Den" (den.morlmap, scene "DenScene"): the IHOS instance "Search"
//   ("Items Count" as asked, "Final Item" the crown, the additional root
//   "Shelf"); the IHOS definitions "Coin" and "Crown" (listed); the pickups
//   "CoinPickup" and "CrownPickup" on the shelf; the back switcher "Back"
//   (unless left out); with conditioned, the start condition
//   "Conditions_Ready" (a check of the custom condition "Ready", which
//   holds until the check is reversed).
// - The HUD map (hud.morlmap, scene "HUDScene"): the HUD "HUD" in a corner
//   and the IHOS inventory "IHOS Inventory" along the bottom (unless left
//   out).
// The scene's events and the inventory's write log notes "Search.<event>"
// and "IHOS.<event>". The project's mechanics sound "IHOS_Finishing" plays
// "IHOS_Finishing.snd"; the template "TapIndicator" is there.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ItemEventRecorder.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Objects/InGameConsole.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CCheckCustomCondition;
class CHUD;
class CIHOSInstance;
class CIHOSInventory;
class CItemV2Pickup;
class CStartIHOSInstanceAction;
}  // namespace zk

namespace instest {

using InsLines = std::vector<std::string>;

struct SInsOptions {
    bool inventory = true;
    bool backSwitcher = true;
    bool autoLeave = true;
    bool autoStart = true;
    bool conditioned = false;
    int itemsCount = 2;
};

class InsGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit InsGame(SInsOptions options = {});
    ~InsGame();

    // The maps of the content, loaded whether the player is there or not.
    std::shared_ptr<zk::CHierarchy> Map(const std::string& node) const;
    std::shared_ptr<zk::CIHOSInstance> Search() const;
    std::shared_ptr<zk::CIHOSInventory> Inventory() const;
    std::shared_ptr<zk::CItemV2Pickup> Pickup(const std::string& name) const;
    std::shared_ptr<zk::CCheckCustomCondition> ReadyCheck() const;
    std::shared_ptr<zk::CStartIHOSInstanceAction> HallStart() const;
    // Clicks the centre of the den's pickup through the input queue.
    void ClickPickup(const std::string& name);
    // Frames of 0.1 s until no item widget of the current map flies (at
    // most the count); false when one still does.
    bool FinishFlights(int maxFrames = 200);
    // The log notes and the recorded game events since the last call.
    InsLines TakeNotes();
    InsLines TakeEvents();
    // The tap indicators shown in the current map.
    size_t TapIndicators() const;

    bool audio = false;
    ZarnelTest::PlayedSounds played;

private:
    zk::TestSupport::LogCapture m_Log;
    size_t m_NotesTaken = 0;
    projecttest::ItemEventScope m_Reporter;
};

// The player is "Tester", whose cheat mode is on, while it lives; "Alice"
// again afterwards (cheat mode is process-wide).
class InsCheatProfile {
public:
    InsCheatProfile();
    ~InsCheatProfile();
    InsCheatProfile(const InsCheatProfile&) = delete;
    InsCheatProfile& operator=(const InsCheatProfile&) = delete;
};

// A developer console installed while it lives: it holds the keyboard while
// active and hands the project its typed command once.
class CInsConsole : public zk::IInGameConsole {
public:
    bool IsAvailable() override { return true; }
    void Shutdown() override {}
    void Update(float) override {}
    void SetHierarchy(std::shared_ptr<zk::IHierarchy>) override {}
    bool IsActive() override { return active; }
    const std::string& GetLastText() override { return command; }
    std::string TakeCommand(bool clear) override;
    bool OfferCharacter(int32_t) override { return false; }
    bool OfferKey(int32_t, int32_t) override { return false; }

    bool active = false;
    std::string command;
};

class InsInstalledConsole {
public:
    InsInstalledConsole();
    ~InsInstalledConsole();
    InsInstalledConsole(const InsInstalledConsole&) = delete;
    InsInstalledConsole& operator=(const InsInstalledConsole&) = delete;
    std::shared_ptr<CInsConsole> console = std::make_shared<CInsConsole>();
};

}  // namespace instest
