// The HUD's hint button as a player meets it, in the real application beside
// this program: "PLAY" into the courtyard, where the five things on the
// ground are picked up (each by its own instant pick-up) and the key opens
// the door (the bar's take and the door's use), so that the courtyard
// itself holds nothing more to do. The next useful step lies in
// the window's close-up (the letter on its sill): a click on the hint
// button asks the hint system, whose search walks through the courtyard's
// zoom switcher into the closed close-up and answers the window. A glow
// (a copy of the hint system's flight scenario under the HUD's
// "HintTempObjectsParent") flies from the button's start marker to the
// window, its last key at the window's place, and the window's hint
// picture sparkles there. The hint is used up: the button takes no input
// while its recharge animation drains the dark veil over it (the "Normal"
// difficulty's five seconds), so a second click meanwhile does nothing;
// when the recharge ends the button takes clicks again, and a third click
// gives the hint once more.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace demohint {
namespace {

constexpr int kHdStepLimit = 700;
// The hint button: 72 x 72 at (24, 588) of the HUD's 1024 x 768 scene, its
// start marker in its middle.
constexpr int kHdButtonX = 60, kHdButtonY = 624;
// The courtyard's five things to pick up.
const char* const kHdThings[] = {"Coin", "Horseshoe", "Feather", "Acorn", "Key"};
constexpr int kHdThingCount = 5;
// The second click comes this many passes after the first; the third once
// the recharge has ended.
constexpr int kHdSecondClickPasses = 30;
// The recharge lasts the "Normal" difficulty's "Hint Recharge Time": five
// seconds, 312 passes of 16 ms.
constexpr int kHdRechargePasses = 312;
constexpr float kHdNear = 1.5f;
constexpr int kHdGameTimeBeforeHint = 1500;
const char kHdInvokingLine[] = "Playing mechanics sound Hint_Invoking";
const char kHdFoundLine[] =
    "Found Hint on Zoom switcher: WindowSwitcher, target: courtyard.ZoomsScene2D.ZoomScene.ZoomsCache.WindowCloseUp";

float HdDistance(const zk::vec2& a, const zk::vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The object a scenario's first track animates, as a panel.
std::shared_ptr<zk::CPanel> HdAnimatedPanel(zk::CScenario& scenario) {
    std::shared_ptr<zk::CTrack> track = scenario.GetTrackCount() > 0 ? scenario.GetTrack(0) : nullptr;
    zk::CHierarchyObject* held = track ? zk::CHierarchyObject::From(track->GetObject()) : nullptr;
    return held ? zk::rtti_pointer_cast<zk::CPanel>(held->GetSelf()) : nullptr;
}

zk::vec2 HdKey(zk::CScenario& scenario, bool last) {
    zk::vec2 value{-1.0f, -1.0f};
    std::shared_ptr<zk::CTrack> track = scenario.GetTrackCount() > 0 ? scenario.GetTrack(0) : nullptr;
    if (track && track->GetKeyCount() > 0) track->GetKeyVec2(last ? track->GetKeyCount() - 1 : 0, value);
    return value;
}

// The scenario copies under the hint effects' temporary parent whose first
// track animates the named panel (the flight's "FlightGlow", the sparkle's
// "SparkleGlow").
std::vector<std::shared_ptr<zk::CScenario>> HdCopies(const std::shared_ptr<zk::CHierarchyObject>& parent,
                                                     const std::string& panel) {
    std::vector<std::shared_ptr<zk::CScenario>> copies;
    if (!parent) return copies;
    for (zk::CHierarchyObject* child : parent->GetChildren())
        if (auto scenario = zk::rtti_pointer_cast<zk::CScenario>(child->GetSelf()))
            if (std::shared_ptr<zk::CPanel> animated = HdAnimatedPanel(*scenario);
                animated && animated->GetName() == panel)
                copies.push_back(scenario);
    return copies;
}

// One flight copy as the script followed it.
struct SHdFlight {
    bool isScenarioEx = false;
    zk::vec2 firstKey{-1.0f, -1.0f}, lastKey{-1.0f, -1.0f};
    zk::vec2 firstSeenAt{-1.0f, -1.0f};
    float closest = 1e9f;
    bool approached = true;  // its glow came no farther from the window from pass to pass
    int passes = 0;          // passes it was seen in
};

struct SHdSeen {
    bool gaveUp = false;
    int stage = 0;
    const zk::TestSupport::LogCapture* log = nullptr;
    // The player asks at once, the courtyard's own steps still to do; the
    // script ends once the first glow has been seen.
    bool atOnce = false;
    // The courtyard once its own steps are done.
    bool found = false;
    int picked = 0;
    bool doorOpened = false;
    zk::vec2 marker{-1.0f, -1.0f}, window{-1.0f, -1.0f};
    std::string windowHintImage;
    bool inputBefore = false, rechargingBefore = true;
    bool parentBefore = true;
    // The first hint.
    std::vector<int> kinds;
    std::string lastTarget, firstTarget;
    zk::vec2 targetAt{-1.0f, -1.0f};
    bool recordNamesWindow = false;
    std::string tempParentHost;
    bool inputAfterClick = true, rechargingAfterClick = false;
    float veilAfterClick = -1.0f;
    std::vector<SHdFlight> flights;
    bool sparkleSeen = false;
    std::string sparkleTexture;
    zk::vec2 sparkleAt{-1.0f, -1.0f};
    // The second click, during the recharge.
    size_t invokingAfterSecond = 0, foundAfterSecond = 0;
    size_t flightsAfterSecond = 0;
    bool inputOnWhileRecharging = false;
    // The end of the recharge and the third click.
    int rechargePasses = -1;
    bool inputAfterRecharge = false;
    float veilAfterRecharge = -1.0f;
    size_t invokingAtEnd = 0, foundAtEnd = 0;
    std::vector<std::string> hintErrors;
};

enum class EHdState { Menu, ToCourtyard, Courtyard, Picking, UsingKey, OpeningDoor, Ready, Flying, Recharging, Again };

class HdScript : public HostTest::DemoStageScript<EHdState> {
public:
    HdScript(Application& application, SHdSeen& seen)
        : DemoStageScript(application, kHdStepLimit, seen.gaveUp, seen.stage, EHdState::Menu), m_Seen(seen) {}

private:
    using State = EHdState;

    size_t LogCount(const char* line) const { return m_Seen.log ? m_Seen.log->Count(line) : 0; }
    bool Finish() {
        if (m_Seen.log)
            for (const zk::TestSupport::CapturedLogEntry& entry : m_Seen.log->Entries())
                if ((entry.kind == 'e' || entry.kind == 'w') && entry.function.find("Hint") != std::string::npos)
                    m_Seen.hintErrors.push_back(entry.function + ": " + entry.message);
        Close();
        return false;
    }

    bool Find(const std::shared_ptr<zk::CProject>& project) {
        m_Hints = zk::CHintSystem::GetInstance();
        m_Bar = zk::CInventory::GetInstance();
        m_Switcher = HostTest::InCurrentMap<zk::CZoomSwitcher>(project, "WindowSwitcher");
        m_Door = HostTest::InCurrentMap<zk::CActiveElement>(project, "Door");
        m_Marker = HostTest::InCurrentMap<zk::CHierarchyObject2D>(project, "HintStart");
        m_Veil = HostTest::InCurrentMap<zk::CPanel>(project, "HintRechargeVeil");
        std::shared_ptr<zk::CHintSystem> hints = m_Hints.lock();
        if (!hints || !m_Bar.lock() || !m_Switcher.lock() || !m_Door.lock() || !m_Marker.lock() || !m_Veil.lock())
            return false;
        m_Button = hints->GetHintButton();
        m_Recharge = hints->GetCurrentRechargeAnimation();
        return m_Button.lock() && m_Recharge.lock();
    }

    bool ButtonInput() const {
        std::shared_ptr<zk::CWidget> button = m_Button.lock();
        return button && button->IsInputEnabled();
    }
    bool Recharging() const {
        std::shared_ptr<zk::CAnimationObject> recharge = m_Recharge.lock();
        return recharge && recharge->IsPlaying();
    }
    float VeilScale() const {
        std::shared_ptr<zk::CPanel> veil = m_Veil.lock();
        return veil ? veil->GetScale().x : -1.0f;
    }
    std::shared_ptr<zk::CHierarchyObject> TempParent(const std::shared_ptr<zk::CProject>& project) const {
        return HostTest::InCurrentMap<zk::CHierarchyObject>(project, "HintTempObjectsParent");
    }

    // The things, each collected at once by its own pick-up (the
    // inventory's tests click them), the key last.
    bool Pick(const std::shared_ptr<zk::CProject>& project) {
        for (const char* thing : kHdThings) {
            auto object = HostTest::InCurrentMap<zk::CItemObject>(project, thing);
            if (object && object->PickUp(true)) ++m_Seen.picked;
        }
        Enter(State::UsingKey);
        return true;
    }

    // The key from the bar on the door, as the slot's press and the release
    // over the door call them.
    void OpenDoor(const std::shared_ptr<zk::CProject>& project) {
        auto key = HostTest::InCurrentMap<zk::CItem>(project, "KeyItem");
        std::shared_ptr<zk::CInventory> bar = m_Bar.lock();
        std::shared_ptr<zk::CActiveElement> door = m_Door.lock();
        if (key && bar && door) {
            bar->TakeItemFromBar(key, 0);
            door->UseOnObject(std::static_pointer_cast<zk::CWidget>(key));
        }
        Enter(State::OpeningDoor);
    }

    bool DoorOpened(const std::shared_ptr<zk::CProject>& project) {
        auto through = HostTest::InCurrentMap<zk::CHierarchySwitcher>(project, "ThroughDoor");
        std::shared_ptr<zk::CInventory> bar = m_Bar.lock();
        if (!through || !through->IsVisible() || !bar || bar->GetItemInHand() || Passes() < 30) return true;
        m_Seen.doorOpened = true;
        Enter(State::Ready);
        return true;
    }

    // The courtyard's own steps are done: the state before the click, then
    // the click on the button.
    bool ClickHint(const std::shared_ptr<zk::CProject>& project) {
        // A hint request within the first second of the game falls inside
        // the hint system's cooldown.
        if (Passes() < 10 || project->GetGameTime() < kHdGameTimeBeforeHint) return true;
        std::shared_ptr<zk::CZoomSwitcher> switcher = m_Switcher.lock();
        m_Seen.marker = m_Marker.lock()->GetPositionAbsolute();
        m_Seen.window = switcher->GetPositionAbsolute();
        m_Seen.windowHintImage = switcher->GetHintImage();
        m_Seen.inputBefore = ButtonInput();
        m_Seen.rechargingBefore = Recharging();
        m_Seen.parentBefore = HdCopies(TempParent(project), "FlightGlow").size() > 0;
        HostTest::PushLeftClick(WindowId(), kHdButtonX, kHdButtonY);
        Enter(State::Flying);
        return true;
    }

    void ReadHints() {
        std::shared_ptr<zk::CHintSystem> hints = m_Hints.lock();
        if (!hints) return;
        for (const std::shared_ptr<zk::SHintData>& hint : hints->GetFoundHints()) {
            m_Seen.kinds.push_back(hint ? hint->kind : -1);
            if (!hint) continue;
            const std::string target = hint->target ? hint->target->GetName() : std::string();
            if (m_Seen.kinds.size() == 1) m_Seen.firstTarget = target;
            m_Seen.lastTarget = target;
            if (zk::CHierarchyObject2D* placed = hint->target ? hint->target->GetObject2DLink() : nullptr)
                m_Seen.targetAt = placed->GetPositionAbsolute();
            m_Seen.recordNamesWindow = hint->zoomSwitcher == m_Switcher.lock() && !hint->hierarchySwitcher;
        }
    }

    // Follows every flight copy under the temporary parent: its keys when
    // first seen, where its glow is, and how near the window it comes.
    void FollowFlights(const std::shared_ptr<zk::CProject>& project) {
        for (const std::shared_ptr<zk::CScenario>& copy : HdCopies(TempParent(project), "FlightGlow")) {
            size_t index = 0;
            while (index < m_Followed.size() && m_Followed[index].lock() != copy) ++index;
            if (index == m_Followed.size()) {
                m_Followed.push_back(copy);
                SHdFlight flight;
                flight.isScenarioEx = zk::rtti_pointer_cast<zk::CScenarioEx>(copy) != nullptr;
                flight.firstKey = HdKey(*copy, false);
                flight.lastKey = HdKey(*copy, true);
                m_Seen.flights.push_back(flight);
            }
            SHdFlight& flight = m_Seen.flights[index];
            std::shared_ptr<zk::CPanel> glow = HdAnimatedPanel(*copy);
            if (!glow) continue;
            const zk::vec2 at = glow->GetPositionAbsolute();
            if (flight.passes++ == 0) flight.firstSeenAt = at;
            const float distance = HdDistance(at, m_Seen.window);
            if (distance > flight.closest + 0.5f) flight.approached = false;
            if (distance < flight.closest) flight.closest = distance;
        }
    }

    // The sparkle on the window, once the flight has arrived.
    void ReadSparkle(const std::shared_ptr<zk::CProject>& project) {
        for (const std::shared_ptr<zk::CScenario>& copy : HdCopies(TempParent(project), "SparkleGlow")) {
            std::shared_ptr<zk::CPanel> glow = HdAnimatedPanel(*copy);
            if (!glow || !copy->IsPlaying() || m_Seen.sparkleSeen) continue;
            m_Seen.sparkleSeen = true;
            m_Seen.sparkleTexture = glow->GetTextureName();
            m_Seen.sparkleAt = glow->GetPositionAbsolute();
        }
    }

    bool Flying(const std::shared_ptr<zk::CProject>& project) {
        FollowFlights(project);
        if (Passes() == 2) {
            ReadHints();
            if (std::shared_ptr<zk::CHierarchyObject> parent = TempParent(project))
                if (zk::CHierarchyObject* host = parent->GetParentRaw()) m_Seen.tempParentHost = host->GetName();
            m_Seen.inputAfterClick = ButtonInput();
            m_Seen.rechargingAfterClick = Recharging();
            m_Seen.veilAfterClick = VeilScale();
        }
        if (Passes() > 2 && Recharging() && ButtonInput()) m_Seen.inputOnWhileRecharging = true;
        if (m_Seen.atOnce && Passes() >= kHdSecondClickPasses) return Finish();
        if (Passes() == kHdSecondClickPasses) HostTest::PushLeftClick(WindowId(), kHdButtonX, kHdButtonY);
        if (Passes() < kHdSecondClickPasses + 20) return true;
        m_Seen.invokingAfterSecond = LogCount(kHdInvokingLine);
        m_Seen.foundAfterSecond = LogCount(kHdFoundLine);
        m_Seen.flightsAfterSecond = m_Seen.flights.size();
        Enter(State::Recharging);
        return true;
    }

    bool Recharge(const std::shared_ptr<zk::CProject>& project) {
        FollowFlights(project);
        ReadSparkle(project);
        if (Recharging()) {
            if (ButtonInput()) m_Seen.inputOnWhileRecharging = true;
            return true;
        }
        m_Seen.rechargePasses = Passes() + kHdSecondClickPasses + 20;
        m_Seen.inputAfterRecharge = ButtonInput();
        m_Seen.veilAfterRecharge = VeilScale();
        HostTest::PushLeftClick(WindowId(), kHdButtonX, kHdButtonY);
        Enter(State::Again);
        return true;
    }

    bool Again(const std::shared_ptr<zk::CProject>& project) {
        FollowFlights(project);
        if (Passes() < 20) return true;
        m_Seen.invokingAtEnd = LogCount(kHdInvokingLine);
        m_Seen.foundAtEnd = LogCount(kHdFoundLine);
        return Finish();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                if (!Find(project)) return Finish();
                m_Seen.found = true;
                Enter(m_Seen.atOnce ? State::Ready : State::Picking);
                return true;
            case State::Picking:
                return Pick(project);
            case State::UsingKey:
                if (Passes() >= 10) OpenDoor(project);
                return true;
            case State::OpeningDoor:
                return DoorOpened(project);
            case State::Ready:
                return ClickHint(project);
            case State::Flying:
                return Flying(project);
            case State::Recharging:
                return Recharge(project);
            case State::Again:
                return Again(project);
        }
        return false;
    }

    SHdSeen& m_Seen;
    std::weak_ptr<zk::CHintSystem> m_Hints;
    std::weak_ptr<zk::CInventory> m_Bar;
    std::weak_ptr<zk::CZoomSwitcher> m_Switcher;
    std::weak_ptr<zk::CActiveElement> m_Door;
    std::weak_ptr<zk::CHierarchyObject2D> m_Marker;
    std::weak_ptr<zk::CPanel> m_Veil;
    std::weak_ptr<zk::CWidget> m_Button;
    std::weak_ptr<zk::CAnimationObject> m_Recharge;
    std::vector<std::weak_ptr<zk::CScenario>> m_Followed;
};

void ExpectNear(const zk::vec2& seen, const zk::vec2& expected, const char* what) {
    EXPECT_NEAR(seen.x, expected.x, kHdNear) << what;
    EXPECT_NEAR(seen.y, expected.y, kHdNear) << what;
}

TEST(HdDemoHint, TheHintButtonSendsItsGlowToTheWindowAndRechargesBeforeItTakesAnotherClick) {
    zk::TestSupport::LogCapture log;
    SHdSeen seen;
    seen.log = &log;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<HdScript>(seen));
    ASSERT_TRUE(seen.found) << "the hint system with its button and recharge, the window, the door and the marker";
    EXPECT_EQ(seen.picked, kHdThingCount);
    EXPECT_TRUE(seen.doorOpened) << "the key opened the door";
    ExpectNear(seen.marker, zk::vec2{float(kHdButtonX), float(kHdButtonY)}, "the start marker in the button");
    EXPECT_TRUE(seen.inputBefore) << "the button takes clicks";
    EXPECT_FALSE(seen.rechargingBefore);
    EXPECT_FALSE(seen.parentBefore) << "no hint effect played before";

    // The search: the letter in the closed close-up, reached through the
    // window, which the hint names.
    EXPECT_EQ(seen.kinds, (std::vector<int>{zk::SHintData::CollectObject, zk::SHintData::ZoomSwitcher}));
    EXPECT_EQ(seen.firstTarget, "Letter");
    EXPECT_EQ(seen.lastTarget, "WindowSwitcher");
    EXPECT_TRUE(seen.recordNamesWindow) << "the record's zoom switcher is the window";

    // The flight: a scenario-ex copy under the temporary parent from the
    // marker to the window, its glow travelling there.
    EXPECT_EQ(seen.tempParentHost, "HUDScene") << "the temporary parent lies beside the HUD";
    ASSERT_GE(seen.flights.size(), size_t(1)) << "a flight copy under HintTempObjectsParent";
    const SHdFlight& flight = seen.flights.front();
    EXPECT_TRUE(flight.isScenarioEx);
    ExpectNear(flight.firstKey, seen.marker, "the flight's first key at the marker");
    ExpectNear(flight.lastKey, seen.window, "the flight's last key at the window");
    EXPECT_LT(HdDistance(flight.firstSeenAt, seen.marker), 40.0f) << "the glow starts at the button";
    EXPECT_TRUE(flight.approached) << "the glow comes ever nearer the window";
    EXPECT_LT(flight.closest, 10.0f) << "and reaches it";
    EXPECT_GE(flight.passes, 40) << "the flight lasts about a second";
    EXPECT_LE(flight.passes, 120);
    EXPECT_TRUE(seen.sparkleSeen) << "the window's sparkle plays once the glow arrives";
    EXPECT_EQ(seen.windowHintImage, "cursor_look.png") << "the window's close-up pointer stands for it";
    EXPECT_EQ(seen.sparkleTexture, seen.windowHintImage) << "the sparkle shows the window's hint picture";
    ExpectNear(seen.sparkleAt, seen.window, "the sparkle on the window");

    // Used up: the recharge runs with the button's input off.
    EXPECT_FALSE(seen.inputAfterClick) << "no input while recharging";
    EXPECT_TRUE(seen.rechargingAfterClick);
    EXPECT_GT(seen.veilAfterClick, 0.9f) << "the veil covers the button";
    EXPECT_FALSE(seen.inputOnWhileRecharging);
    EXPECT_EQ(seen.invokingAfterSecond, size_t(1)) << "the second click gave no hint";
    EXPECT_EQ(seen.foundAfterSecond, size_t(1)) << "and searched nothing";
    EXPECT_EQ(seen.flightsAfterSecond, size_t(1)) << "and sent no glow";

    // The recharge ends after the difficulty's time; the button is back.
    EXPECT_NEAR(seen.rechargePasses, kHdRechargePasses, 12);
    EXPECT_TRUE(seen.inputAfterRecharge);
    EXPECT_LT(seen.veilAfterRecharge, 0.05f) << "the veil has shrunk away";
    EXPECT_EQ(seen.invokingAtEnd, size_t(2)) << "the third click gives the hint again";
    EXPECT_EQ(seen.foundAtEnd, size_t(2));
    EXPECT_EQ(seen.flights.size(), size_t(2)) << "with a second glow";
    EXPECT_EQ(seen.hintErrors, std::vector<std::string>()) << "nothing of the hints warned or failed";
}

// At the start the courtyard has its own steps: the hint names one of the
// things on the ground (never the bell, whose ring is no step of the game)
// and its glow flies to it.
TEST(HdDemoHint, AtTheStartTheHintPointsAtAThingOnTheGround) {
    zk::TestSupport::LogCapture log;
    SHdSeen seen;
    seen.log = &log;
    seen.atOnce = true;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<HdScript>(seen));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.kinds, std::vector<int>{zk::SHintData::CollectObject});
    const std::vector<std::string> things(std::begin(kHdThings), std::end(kHdThings));
    EXPECT_NE(std::find(things.begin(), things.end(), seen.lastTarget), things.end()) << seen.lastTarget;
    ASSERT_EQ(seen.flights.size(), size_t(1));
    EXPECT_TRUE(seen.flights.front().isScenarioEx);
    ExpectNear(seen.flights.front().firstKey, seen.marker, "from the marker");
    ExpectNear(seen.flights.front().lastKey, seen.targetAt, "to the thing");
    EXPECT_FALSE(seen.inputAfterClick) << "a found thing uses the hint up";
    EXPECT_TRUE(seen.rechargingAfterClick);
    EXPECT_EQ(seen.hintErrors, std::vector<std::string>());
}

}  // namespace
}  // namespace demohint
