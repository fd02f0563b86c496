// The hint button with counter on real map files through the real project,
// its count in the real SQLite key-value store of the world's data folder:
// the initial hints granted once per store (across a closed and reopened
// store and a new game), the label after the first location and on every
// refresh, the count never below 0, the add-hints action refreshing the
// label at once, no store at all, no hint system, a tool hierarchy, the
// font texts, the wait state's events and the hint system's forwards with
// their warnings on another button. The hint-limit requests of the hint
// system (one hint off per used-up hint, nothing shown at 0, a hint that is
// not used up still shown) close the file.

#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/HintWorld.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/GameObjects/Actions/Help/AddHintsAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/ImageButton.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using Notes = std::vector<std::string>;

// What Level1 holds besides its scene, the counter button and its label.
struct SHcLevel {
    bool hintSystem = true;
    // "Hint button" names a plain image button instead of the counter one.
    bool plainButton = false;
    uint32_t initialHints = 5;
};

// Level1: the hint system, the counter button "HintButton" with its label
// "HintAmount" (font "CounterFont") and notes on its wait-state events, a
// counter button without label, a plain image button, a widget "Adder"
// whose click adds 3 hints and a widget "Caller" whose click calls the
// button's "StartWaitState". Level2: an empty scene.
MapGame::Layout HcCounterLevels(const SHcLevel& level = {}) {
    return [level](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "hc_counter1.morlmap");
        layout.Location("Level2", "hc_counter2.morlmap");
        FileBuilder map;
        auto scene = AddShownScene(map, "Level1Scene");
        auto label = map.Add<zk::CDynamicLabel>("HintAmount", scene);
        label->SetFont("CounterFont");
        auto button = AddPlaced<zk::CHintButtonWithCounter>(map, "HintButton", scene, {20, 20}, {80, 40});
        button->m_HintAmountLabel = label;
        button->m_InitialHints = level.initialHints;
        AddLogNote(map, "OnWaitStateStart_note", button->GetObjectSelf(), "wait started");
        AddLogNote(map, "OnWaitStateEnd_note", button->GetObjectSelf(), "wait ended");
        map.Add<zk::CHintButtonWithCounter>("LooseButton", scene);
        auto plain = map.Add<zk::CImageButton>("PlainButton", scene);
        if (level.hintSystem) {
            auto hints = map.Add<zk::CHintSystem>("Hints");
            if (level.plainButton)
                hints->m_HintButton = plain;
            else
                hints->m_HintButton = button;
        }
        auto adder = AddPlaced<zk::CWidget>(map, "Adder", scene, {600, 100}, {100, 50});
        map.Add<zk::CAddHintsAction>("OnClick_add", adder->GetObjectSelf())->m_Amount = 3;
        auto caller = map.Add<zk::CWidget>("Caller", scene);
        AddCallAction(map, "OnClick_call", caller->GetObjectSelf(), *button, "StartWaitState");
        map.Save(layout.folder, "hc_counter1.morlmap");
        FileBuilder other;
        AddShownScene(other, "Level2Scene");
        other.Save(layout.folder, "hc_counter2.morlmap");
    };
}

// The stock as the store holds it; "HintAmmount" is spelled so.
int HcStoredCount() {
    std::shared_ptr<zk::SqliteStore> store = zk::SqliteStore::GetDefaultStore();
    return store ? store->GetInt("HintStorage", "HintAmmount", -1) : -1;
}
bool HcInitialHintsAdded() {
    std::shared_ptr<zk::SqliteStore> store = zk::SqliteStore::GetDefaultStore();
    return store && store->GetBool("HintStorage", "InitialHintsAdded", false);
}
// The store of this process's data folder as a first installation finds
// it, or with the count and flag given. Other tests of the program share
// the file.
void HcSetStore(int count, bool initialAdded) {
    std::shared_ptr<zk::SqliteStore> store = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(store);
    store->SetInt("HintStorage", "HintAmmount", count);
    store->SetBool("HintStorage", "InitialHintsAdded", initialAdded);
}

// The data home below a plain file while it lives: the default store can
// be neither made nor opened.
class HcNoStore {
public:
    HcNoStore() : m_Folder("hc-no-store") {
        const char* home = std::getenv("XDG_DATA_HOME");
        m_Home = home ? home : "";
        m_Folder.Write("blocker", "not a folder");
        setenv("XDG_DATA_HOME", (m_Folder.Root() + "/blocker/data").c_str(), 1);
    }
    ~HcNoStore() { setenv("XDG_DATA_HOME", m_Home.c_str(), 1); }
    HcNoStore(const HcNoStore&) = delete;
    HcNoStore& operator=(const HcNoStore&) = delete;

private:
    ZarnelTest::TempFolder m_Folder;
    std::string m_Home;
};

// The game at Level1 with the store as given before the first entry.
struct SHcGame {
    explicit SHcGame(const SHcLevel& level = {}, int count = 0, bool initialAdded = false)
        : game(HcCounterLevels(level)) {
        HcSetStore(count, initialAdded);
        entered = game.Enter("Level1");
        if (!entered) return;
        button = game.In<zk::CHintButtonWithCounter>("HintButton");
        label = game.In<zk::CDynamicLabel>("HintAmount");
        hints = game.In<zk::CHintSystem>("Hints");
    }
    bool Ready() const { return entered && button && label; }
    std::string Shown() const { return label ? label->GetCaption() : "(no label)"; }

    MapGame game;
    bool entered = false;
    std::shared_ptr<zk::CHintButtonWithCounter> button;
    std::shared_ptr<zk::CDynamicLabel> label;
    std::shared_ptr<zk::CHintSystem> hints;
};

TEST(HcCounter, TheFieldsMethodsAndEventsAreDeclared) {
    const struct {
        const char* name;
        const char* text;  // the default as text ("" for none)
        const char* category;
        const char* description;
    } rows[] = {
        {"Hint Amount label", "", "", "Label displaying number of available hints"},
        {"Initial hints", "5", "",
         "Number of hints available at start of game (after first instalation). Added only once."},
        {"Events.OnWaitStateStart", "", "Events", ""},
        {"Events.OnWaitStateEnd", "", "Events", ""},
    };
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CHintButtonWithCounter", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CImageButton::GetStaticTypeInfo());
    std::vector<std::string> own;
    for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const auto& row : rows) expected.push_back(row.name);
    EXPECT_EQ(own, expected);
    zk::CHintButtonWithCounter fresh;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zk::FieldPtr field = type->FindField(row.name);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetDescription(), row.description);
        if (!*row.text) continue;
        std::string text;
        EXPECT_TRUE(field->ToString(&fresh, text));
        EXPECT_EQ(text, row.text);
    }
    EXPECT_TRUE(type->FindFunction("StartWaitState", nullptr));
    EXPECT_TRUE(type->FindFunction("EndWaitState", nullptr));
    EXPECT_EQ(type->GetOwnFunctions().size(), 2u);
    EXPECT_TRUE(type->GetOwnTriggers().empty()) << "no triggers of its own";
    ExpectTextFieldsComeBack(type, {{"Initial hints", "12"}});
}

TEST(HcCounter, InitialHintsComeOnceAcrossAReopenedStoreAndANewGame) {
    std::weak_ptr<zk::SqliteStore> firstStore;
    {
        SHcGame first;
        ASSERT_TRUE(first.Ready());
        EXPECT_EQ(first.Shown(), "5") << "shown after the first location is entered";
        EXPECT_EQ(HcStoredCount(), 5);
        EXPECT_TRUE(HcInitialHintsAdded());
        EXPECT_TRUE(std::filesystem::exists(zk::GetDataFolder() + ".zarnel_db"));
        // The first run holds its store open until it ends.
        std::shared_ptr<zk::SqliteStore> held = zk::SqliteStore::GetDefaultStore();
        firstStore = held;
        first.button->RefreshCounter();
        EXPECT_EQ(zk::SqliteStore::GetDefaultStore(), held) << "one live store per file";
    }
    EXPECT_TRUE(firstStore.expired()) << "the store closed with the first run";
    // A second run: a new project and engine services over the same data
    // folder, whose button now asks for more.
    MapGame second(HcCounterLevels({.initialHints = 9}));
    ASSERT_TRUE(second.Enter("Level1"));
    auto label = second.In<zk::CDynamicLabel>("HintAmount");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetCaption(), "5") << "granted once per store";
    EXPECT_EQ(HcStoredCount(), 5);
}

TEST(HcCounter, LeavingAndEnteringAgainAddsNothingAndShowsTheStore) {
    SHcGame world;
    ASSERT_TRUE(world.Ready());
    ASSERT_EQ(world.Shown(), "5");
    ASSERT_TRUE(world.game.Enter("Level2"));
    HcSetStore(2, true);  // spent elsewhere meanwhile
    ASSERT_TRUE(world.game.Enter("Level1"));
    ASSERT_EQ(world.game.In<zk::CHintButtonWithCounter>("HintButton"), world.button) << "the level stays loaded";
    EXPECT_EQ(world.Shown(), "2");
    EXPECT_EQ(HcStoredCount(), 2);
}

TEST(HcCounter, HintsGrantedBeforeTheFirstLocationAreNotGrantedAgain) {
    SHcGame world({}, 0, true);
    ASSERT_TRUE(world.Ready());
    EXPECT_EQ(world.Shown(), "0");
    EXPECT_EQ(HcStoredCount(), 0);
}

TEST(HcCounter, BecomingVisibleRefreshesTheLabel) {
    SHcGame world;
    ASSERT_TRUE(world.Ready());
    HcSetStore(7, true);
    EXPECT_EQ(world.Shown(), "5") << "no cached count, but no refresh either";
    world.button->SetVisible(false);
    EXPECT_EQ(world.Shown(), "7");
    HcSetStore(4, true);
    world.button->SetVisible(true);
    EXPECT_EQ(world.Shown(), "4");
}

TEST(HcCounter, UsedUpHintsStopAtZeroAndRefreshTheLabel) {
    SHcGame world({}, 2, true);
    ASSERT_TRUE(world.Ready() && world.hints);
    ASSERT_EQ(world.Shown(), "2");
    std::shared_ptr<zk::CHintStorage> storage = world.hints->GetHintStorage();
    ASSERT_TRUE(storage);
    EXPECT_EQ(world.hints->GetHintStorage(), storage) << "one storage, made on first use";
    LogCapture log;
    const struct {
        int count;
        const char* shown;
    } steps[] = {{1, "1"}, {0, "0"}, {0, "0"}, {0, "0"}};
    for (const auto& step : steps) {
        storage->UseHint();
        EXPECT_EQ(HcStoredCount(), step.count);
        EXPECT_EQ(storage->GetHintCount(), step.count);
        EXPECT_EQ(storage->HasHints(), step.count > 0);
        EXPECT_EQ(world.Shown(), step.shown) << "refreshed at once";
    }
    EXPECT_TRUE(log.Messages('w').empty()) << "the counter button takes the refresh";
    // A stock below 0 written by someone else still ends at 0.
    HcSetStore(-3, true);
    storage->UseHint();
    EXPECT_EQ(HcStoredCount(), 0);
}

TEST(HcCounter, TheAddHintsActionRefreshesTheLabelAtOnce) {
    SHcGame world;
    ASSERT_TRUE(world.Ready() && world.hints);
    ASSERT_EQ(world.Shown(), "5");
    auto adder = world.game.In<zk::CWidget>("Adder");
    ASSERT_TRUE(adder);
    ASSERT_TRUE(adder->FireActions("OnClick"));
    EXPECT_EQ(world.Shown(), "8") << "without a frame";
    EXPECT_EQ(HcStoredCount(), 8);
    // A click through the input queue.
    const zk::vec2 corner = adder->GetPositionAbsolute();
    world.game.Click({corner.x + 50.0f, corner.y + 25.0f});
    EXPECT_EQ(world.Shown(), "11");
    EXPECT_EQ(HcStoredCount(), 11);
}

TEST(HcCounter, WithoutAStoreTheCountIsZeroAndNothingBreaks) {
    SHcGame world;
    ASSERT_TRUE(world.Ready() && world.hints);
    ASSERT_EQ(world.Shown(), "5");
    {
        HcNoStore gone;
        ASSERT_FALSE(zk::SqliteStore::GetDefaultStore());
        std::shared_ptr<zk::CHintStorage> storage = world.hints->GetHintStorage();
        EXPECT_EQ(storage->GetHintCount(), 0);
        EXPECT_FALSE(storage->HasHints());
        world.button->RefreshCounter();
        EXPECT_EQ(world.Shown(), "0") << "the digit 0";
        storage->AddHints(4);
        storage->UseHint();
        storage->AddInitialHints(3);
        world.button->EndWaitState();
        EXPECT_EQ(storage->GetHintCount(), 0);
        EXPECT_EQ(world.Shown(), "0");
    }
    EXPECT_EQ(HcStoredCount(), 5) << "the real store was never written";
    world.button->RefreshCounter();
    EXPECT_EQ(world.Shown(), "5");
}

TEST(HcCounter, WithoutAStoreOnTheFirstEntryNothingIsGranted) {
    // So a later working store still gets the initial hints.
    MapGame game(HcCounterLevels());
    HcSetStore(0, false);
    {
        HcNoStore gone;
        ASSERT_TRUE(game.Enter("Level1"));
        auto label = game.In<zk::CDynamicLabel>("HintAmount");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetCaption(), "0");
    }
    EXPECT_EQ(HcStoredCount(), 0);
    EXPECT_FALSE(HcInitialHintsAdded());
}

TEST(HcCounter, WithoutAHintSystemTheButtonLeavesLabelAndStoreAlone) {
    SHcGame world({.hintSystem = false}, 3, false);
    ASSERT_TRUE(world.Ready());
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    EXPECT_NE(world.Shown(), "3");
    EXPECT_NE(world.Shown(), "8");
    const std::string before = world.Shown();
    world.button->RefreshCounter();
    world.button->AddInitialHints();
    world.button->SetVisible(false);
    EXPECT_EQ(world.Shown(), before);
    EXPECT_EQ(HcStoredCount(), 3);
    EXPECT_FALSE(HcInitialHintsAdded());
}

// The project opened from its start-up map as the game opens it, or as the
// tools do; the start-up map holds the hint system, the counter button and
// its label.
class HcStartUpGame : public ProjectGame {
public:
    explicit HcStartUpGame(bool toolHierarchy) {
        MapGame::WriteFiles(world.Game(), [](MapGameLayout& layout) {
            FileBuilder menu;
            auto scene = AddShownScene(menu, "MenuScene");
            auto label = menu.Add<zk::CDynamicLabel>("HintAmount", scene);
            auto button = menu.Add<zk::CHintButtonWithCounter>("HintButton", scene);
            button->m_HintAmountLabel = label;
            menu.Add<zk::CHintSystem>("Hints")->m_HintButton = button;
            menu.Save(layout.folder, "menu.morlmap");
        });
        world.Start();
        HcSetStore(0, false);
        started = EnterStartUp(toolHierarchy);
    }

    bool started = false;
};

TEST(HcCounter, AToolHierarchyGetsNoInitialHints) {
    for (bool toolHierarchy : {false, true}) {
        SCOPED_TRACE(toolHierarchy ? "opened by the tools" : "opened by the game");
        HcStartUpGame game(toolHierarchy);
        ASSERT_TRUE(game.started);
        std::shared_ptr<zk::CHierarchy> map = game.Current();
        ASSERT_TRUE(map);
        ASSERT_EQ(map->IsToolHierarchy(), toolHierarchy);
        auto button = FindAs<zk::CHintButtonWithCounter>(map, "HintButton");
        auto label = FindAs<zk::CDynamicLabel>(map, "HintAmount");
        ASSERT_TRUE(button && label);
        ASSERT_TRUE(zk::CHintSystem::GetInstance()) << "the hint system is loaded either way";
        const std::string before = label->GetCaption();
        if (!toolHierarchy) EXPECT_EQ(before, "5") << "the start-up map was entered";
        button->EnterLocation();  // entered (again) as the tools may enter it
        EXPECT_EQ(HcStoredCount(), toolHierarchy ? 0 : 5);
        EXPECT_EQ(HcInitialHintsAdded(), !toolHierarchy);
        EXPECT_EQ(label->GetCaption(), toolHierarchy ? before : "5");
    }
}

TEST(HcCounter, GatherFontTextsAddsTheDigitsInTheLabelsFont) {
    SHcGame world;
    ASSERT_TRUE(world.Ready());
    auto loose = world.game.In<zk::CHintButtonWithCounter>("LooseButton");
    ASSERT_TRUE(loose);
    std::vector<std::pair<std::string, std::string>> withLabel;
    std::vector<std::pair<std::string, std::string>> without;
    world.button->GatherFontTexts(withLabel);
    loose->GatherFontTexts(without);
    for (const auto& entry : without) EXPECT_NE(entry.second, "0123456789");
    std::vector<std::pair<std::string, std::string>> expected = without;
    expected.emplace_back("CounterFont", "0123456789");
    EXPECT_EQ(withLabel, expected);
}

TEST(HcCounter, TheWaitStateFiresItsEventsAndEndsWithARefresh) {
    SHcGame world;
    ASSERT_TRUE(world.Ready());
    LogCapture log;
    world.button->StartWaitState();
    EXPECT_EQ(LogNotes(log), (Notes{"wait started"}));
    HcSetStore(6, true);
    world.button->EndWaitState();
    EXPECT_EQ(LogNotes(log), (Notes{"wait started", "wait ended"}));
    EXPECT_EQ(world.Shown(), "6");
    log.Clear();
    auto caller = world.game.In<zk::CWidget>("Caller");
    ASSERT_TRUE(caller && caller->FireActions("OnClick"));
    EXPECT_EQ(LogNotes(log), (Notes{"wait started"})) << "through the registered method";
}

TEST(HcCounterForwards, TheHintSystemForwardsToItsCounterButton) {
    SHcGame world;
    ASSERT_TRUE(world.Ready() && world.hints);
    ASSERT_EQ(world.hints->GetHintButton(), world.button);
    LogCapture log;
    world.hints->StartHintButtonWaitState();
    HcSetStore(9, true);
    world.hints->RefreshHintButton();
    EXPECT_EQ(world.Shown(), "9");
    HcSetStore(1, true);
    world.hints->EndHintButtonWaitState();
    EXPECT_EQ(world.Shown(), "1");
    EXPECT_EQ(LogNotes(log), (Notes{"wait started", "wait ended"}));
    EXPECT_TRUE(log.Messages('w').empty());
}

TEST(HcCounterForwards, AnotherButtonWarnsForEachForward) {
    SHcGame world({.plainButton = true}, 4, true);
    ASSERT_TRUE(world.Ready() && world.hints);
    ASSERT_TRUE(world.hints->GetHintButton());
    EXPECT_EQ(world.Shown(), "4") << "the button itself still refreshes on entry";
    LogCapture log;
    HcSetStore(6, true);
    world.hints->StartHintButtonWaitState();
    world.hints->EndHintButtonWaitState();
    world.hints->RefreshHintButton();
    EXPECT_EQ(log.Messages('w'), (Notes{"StartHintButtonWaitState not suported in currntly selected hint button",
                                        "EndHintButtonWaitState not suported in currently selected hint button",
                                        "This button type does not support refresh"}));
    EXPECT_TRUE(LogNotes(log).empty()) << "the counter button is not the hint button";
    EXPECT_EQ(world.Shown(), "4");
    log.Clear();
    world.hints->GetHintStorage()->AddHints(1);
    EXPECT_EQ(log.Messages('w'), (Notes{"This button type does not support refresh"}));
    EXPECT_EQ(HcStoredCount(), 7) << "the count still changes";
}

// The hints' game with the counter button "HintButton" and its label
// "HintAmount" on the HUD as the hint system's "Hint button"; the button
// grants no initial hints. The game has been played for ten seconds, well
// past the hint cooldown.
struct SHcLimitWorld {
    explicit SHcLimitWorld(hintworld::SHintWorldOptions options) : world(WithCounter(std::move(options))) {
        if (!world.Ready()) return;
        button = world.In<zk::CHintButtonWithCounter>("HintButton");
        label = world.In<zk::CDynamicLabel>("HintAmount");
        PlayedFor(10000);
    }
    void PlayedFor(uint32_t milliseconds) {
        std::shared_ptr<zk::CProject_GameContent> content = world.game.project->GetGameContent();
        ASSERT_TRUE(content);
        content->SetPlayTime(milliseconds);
    }
    static hintworld::SHintWorldOptions WithCounter(hintworld::SHintWorldOptions options) {
        auto extra = options.extra;
        options.extra = [extra](hintworld::SHintWorldFiles& files) {
            auto label = files.hud.Add<zk::CDynamicLabel>("HintAmount", files.hudScene);
            auto button =
                AddPlaced<zk::CHintButtonWithCounter>(files.hud, "HintButton", files.hudScene, {900, 20}, {80, 40});
            button->m_HintAmountLabel = label;
            button->m_InitialHints = 0;
            EXPECT_TRUE(
                hintworld::LinkField(FindNamed(files.hud.Get(), "HintSystem"), "Hint button", button->GetObjectSelf()));
            if (extra) extra(files);
        };
        return options;
    }
    bool Ready() const { return world.Ready() && button && label; }
    std::string Shown() const { return label->GetCaption(); }

    hintworld::HintWorld world;
    std::shared_ptr<zk::CHintButtonWithCounter> button;
    std::shared_ptr<zk::CDynamicLabel> label;
};

TEST(HcHintLimit, AUsedUpHintTakesOneAndAnEmptyStockShowsNothing) {
    SHcLimitWorld limit({});
    ASSERT_TRUE(limit.Ready());
    ASSERT_TRUE(limit.world.hints->IsHintLimitMode()) << "the hint button counts";
    hintworld::HintList found;
    ASSERT_TRUE(limit.world.Search(found));
    ASSERT_EQ(hintworld::Describe(found), std::vector<std::string>{"1:Lever"}) << "a hint that is used up";
    HcSetStore(1, true);
    limit.button->RefreshCounter();
    ASSERT_EQ(limit.Shown(), "1");

    bool shown = false;
    EXPECT_TRUE(limit.world.hints->InvokeHint(&shown));
    EXPECT_TRUE(shown);
    EXPECT_EQ(HcStoredCount(), 0);
    EXPECT_EQ(limit.Shown(), "0") << "refreshed at once";
    EXPECT_TRUE(limit.button->IsInputEnabled()) << "no recharge in hint-limit mode";

    limit.PlayedFor(20000);
    EXPECT_FALSE(limit.world.hints->InvokeHint(&shown)) << "no hint left";
    EXPECT_FALSE(shown);
    EXPECT_EQ(HcStoredCount(), 0);
    EXPECT_EQ(limit.Shown(), "0");
}

TEST(HcHintLimit, AHintThatIsNotUsedUpIsShownWithAnEmptyStock) {
    // Only B has something to do: the hint is the switcher that leads there.
    hintworld::SHintWorldOptions options;
    options.lever = options.closeup = options.hoZoom = options.minigame = options.ihos = false;
    options.extra = [](hintworld::SHintWorldFiles& files) {
        auto lever = AddPlaced<zk::CActiveElement>(files.b, "BLever", files.bScene, {100, 100}, {100, 100});
        auto gate = files.b.Add<zk::CActiveElement>("BGate", files.bScene);
        hintworld::SetField(gate->GetObjectSelf(), "Visible", "false");
        hintworld::AddProgression(files.b, lever->GetObjectSelf(), "OnUse", gate->GetObjectSelf());
    };
    SHcLimitWorld limit(options);
    ASSERT_TRUE(limit.Ready());
    hintworld::HintList found;
    ASSERT_TRUE(limit.world.Search(found));
    ASSERT_FALSE(found.empty());
    ASSERT_EQ(found.back()->kind, zk::SHintData::HierarchySwitcher) << "never used up";
    HcSetStore(0, true);
    limit.button->RefreshCounter();

    bool shown = false;
    EXPECT_TRUE(limit.world.hints->InvokeHint(&shown));
    EXPECT_TRUE(shown) << "shown although no hint is stored";
    EXPECT_EQ(HcStoredCount(), 0);
    EXPECT_EQ(limit.Shown(), "0");
}

}  // namespace
}  // namespace projecttest
