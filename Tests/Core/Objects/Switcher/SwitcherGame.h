#pragma once
// Classes: CSWContextSwitcher, CSWActiveProbe
// The switcher tests' game: a project read from files that the engine's
// writer put into a temporary game folder, played by the real project frame.
// The screen is 1024 x 768, the scenes' own size, so scene and screen
// coordinates agree. The main menu's "Play" leads into the content's first
// location:
//   level1: Level1Scene (a non-wide scene) with the switchers
//           ToLevel2  location switcher -> Level2 at (100, 100), 100 x 80,
//                     its "OnMove" action logs "ToLevel2 moves"
//           Self      -> Level1 (its own map)
//           Blocked   -> Level2, a condition that never holds
//           Scripted  -> Level2 with "On Switch Target Scenario" SwitchScenario
//                     (0.2 s), whose end raises the switcher
//           Zoomer    -> Level2 at (600, 300), zooming on switch
//           Sounding  -> Level2 with "Switch sound" switch.snd
//           NoTarget  nothing
//           Context   a location switcher that shows its context text
//                     "Go north" (CSWContextSwitcher) -> Level2
//   level2: Level2Scene with Back -> Level1
//   hud:    HUDScene with the HUD, its cursor-context label (font
//           "context") and its "Touch Device switcher scenario" TouchHint:
//           one track whose target is the panel HintPanel (with the label
//           HintLabel under it), inside the scenario; the inventory
//           Inventory with the item Key.
// The context switcher's "OnHighlightScenario" is ContextGlow (1 s) and its
// "Hint Image" hint.png. The project holds the gamepad object Gamepad.
// The project's tap settings hold a hard-press scenario PressScenario (a
// panel with a scenario) with start force 0.4 and invoke force 0.8.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CLowLevelInput;
}  // namespace zk

namespace switchertest {

// A switcher of the kind that shows its context text (as the location
// switchers of the map subsystem do).
class CSWContextSwitcher : public zk::CLocationSwitcher {
    ZK_RTTI_CLASS(CSWContextSwitcher)
public:
    CSWContextSwitcher() noexcept = default;
    bool ShowsCursorContextText() override { return true; }
};

// Connected to a switcher's "OnMove", its reflected "Note" records whether
// the switcher's "Active" was raised at that moment.
class CSWActiveProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CSWActiveProbe)
public:
    CSWActiveProbe() = default;
    void Note();

    std::weak_ptr<zk::CHierarchySwitcher> watched;
    std::vector<bool> activeAtMove;
};

// A probe in a hierarchy of its own, connected while the watch lives.
class ActiveWatch {
public:
    explicit ActiveWatch(const std::shared_ptr<zk::CHierarchySwitcher>& switcher);
    ~ActiveWatch();
    bool Connected() const { return m_Connected; }
    std::vector<bool> ActiveAtMove() const { return m_Probe ? m_Probe->activeAtMove : std::vector<bool>(); }

private:
    std::shared_ptr<zk::CHierarchy> m_Own;
    std::shared_ptr<CSWActiveProbe> m_Probe;
    std::weak_ptr<zk::CHierarchySwitcher> m_Switcher;
    bool m_Connected = false;
};

struct SwitcherGameOptions {
    bool hud = true;             // the HUD with its touch template
    bool tapSettings = true;     // the project's tap settings
    bool touchEffects = true;    // "Enable Touch Effects On Switchers"
    bool fadeOutFader = false;   // a 0.3 s fade-out fader of ordinary maps in level 1
    bool contextLabel = true;    // the HUD's "Cursor context label"
    float targetScale = 170.0f;  // "Target Scale" of Zoomer
    int inputCapabilities = zk::CapabilityMouse | zk::CapabilityKeyboard;
};

class SwitcherGame : private ZarnelTest::GameAudioDevice, public projecttest::ProjectGame {
public:
    explicit SwitcherGame(const SwitcherGameOptions& options = {});
    ~SwitcherGame();

    // Opened and moved from the menu into level 1.
    bool InLevel1() const { return CurrentNodeName() == "Level1"; }
    std::shared_ptr<zk::CHierarchySwitcher> Switcher(const std::string& name) const;
    std::shared_ptr<zk::CHUD> Hud() const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Current(), name);
    }
    // Project frames of a 60th of a second (input, then updates).
    void Frames(int count);
    zk::CLowLevelInput& Low();
    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }

    std::shared_ptr<ZarnelTest::PointerInputSource> source;

private:
    void WriteFiles(const SwitcherGameOptions& options);
};

}  // namespace switchertest
