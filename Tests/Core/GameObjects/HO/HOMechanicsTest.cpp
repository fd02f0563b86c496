// The four kinds of hidden-object inventory in a played game on real map
// files through the real project: full-screen and mini, standard and frog.
// What each does around its game when it starts, when an item is found and
// reaches the inventory, when it stops and when it is won (the item bar,
// the HUD, the labels, the count of the find, the frog elements, the zoom
// and the way back); when a mini or full-screen inventory counts as active,
// with real clicks through the input queue; and the HUD's part in it.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HOMechanics.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// Where the full-screen inventories live and what the HUD says about them.
enum class EMechHud {
    CarriesInventories,  // the HUD holds them: its HO-inventory flag is set
    Plain,               // a HUD without them: the flag is clear
    None,                // no HUD at all: the room holds them
};

struct SMechOptions {
    EMechHud hud = EMechHud::CarriesInventories;
    bool builtInLocation = false;
};

// The four scenes of the room, one per kind of inventory.
struct SMechKind {
    const char* scene;
    const char* inventory;
    bool mini;
    bool frog;
};

const SMechKind kMechFullStd{"FullStd", "FullStdInv", false, false};
const SMechKind kMechFullFrog{"FullFrog", "FullFrogInv", false, true};
const SMechKind kMechMiniStd{"MiniStd", "MiniStdInv", true, false};
const SMechKind kMechMiniFrog{"MiniFrog", "MiniFrogInv", true, true};
const SMechKind* const kMechKinds[] = {&kMechFullStd, &kMechFullFrog, &kMechMiniStd, &kMechMiniFrog};

// Item names of a scene: "<scene>Cup" and "<scene>Key".
std::string MechItem(const SMechKind& kind, int i) { return std::string(kind.scene) + (i == 0 ? "Cup" : "Key"); }

std::shared_ptr<zk::CHOInventory> AddMechInventory(FileBuilder& map, const SMechKind& kind,
                                                   const zk::HierarchyObjectPtr& parent) {
    auto inventory = map.Add<zk::CHOInventory>(kind.inventory, parent);
    inventory->m_MiniInventory = kind.mini;
    inventory->m_FrogInventory = kind.frog;
    // The found item goes to the inventory at once.
    inventory->m_ShowVisualsOnHoItemFound = false;
    inventory->m_LabelsArea = map.Add<zk::CPanel>(std::string(kind.inventory) + "Labels", inventory);
    return inventory;
}

// A scene of two items under its root, waiting for the test to start it
// ("Conditions_Never"). A frog scene's items are the pieces of the element
// "<scene>Element", which loads under "<scene>Pool".
void AddMechScene(FileBuilder& map, const SMechKind& kind, const zk::HierarchyObjectPtr& parent,
                  const SMechOptions& options) {
    auto scene = map.Add<zk::CHOInstance>(kind.scene, parent);
    map.Add<zk::CCondition>("Conditions_Never", scene);
    scene->m_MiniHOInstance = kind.mini;
    scene->m_FrogInstance = kind.frog;
    scene->m_RequiredItemsCount = 2;
    scene->m_BuiltInLocation = options.builtInLocation;
    auto root = map.Add<zk::CPanel>(std::string(kind.scene) + "Root", parent);
    scene->m_HOSceneRoot = root;
    std::shared_ptr<zk::CPanel> slot;
    if (kind.frog) {
        auto pool = map.Add<zk::CPanel>(std::string(kind.scene) + "Pool", parent);
        auto element = map.Add<zk::CFrogElement>(std::string(kind.scene) + "Element", pool);
        slot = map.Add<zk::CPanel>(std::string(kind.scene) + "Slot", element);
        map.Add<zk::CPanel>(std::string(kind.scene) + "Elsewhere", parent);
    }
    for (int i = 0; i < 2; ++i) {
        std::shared_ptr<zk::CHOItemBase> item;
        if (kind.frog) {
            auto piece = map.Add<zk::CFrogItem>(MechItem(kind, i), root);
            piece->m_FrogElementImage = slot;
            item = piece;
        } else {
            auto plain = map.Add<zk::CHOItem>(MechItem(kind, i), root);
            plain->m_ItemName = i == 0 ? "Cup" : "Key";
            item = plain;
        }
        item->SetInstanceOwner(scene);
    }
}

// hud.morlmap: HUDScene with the HUD "Hud" (holding the two full-screen
// inventories when it carries them). room.morlmap: RoomScene with the item
// bar "Inventory", the full-screen scenes FullStd and FullFrog (and their
// inventories when the HUD does not hold them), the mini inventories and
// the closed zoom contents StdZoom (the scene MiniStd) and FrogZoom
// (MiniFrog); then the layer ZoomLayer with the zoom scene "Zooms" (a
// current layout). Each full-screen
// inventory holds a back switcher to the hall (hall.morlmap).
void LayOutMechanics(MapGameLayout& layout, const SMechOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    auto hall = layout.Location("Hall", "hall.morlmap");
    FileBuilder room;
    auto scene = room.Add<zk::CNonWideScene2D>("RoomScene");
    FileBuilder hud;
    zk::HierarchyObjectPtr fullParent = scene;
    FileBuilder* fullMap = &room;
    if (options.hud != EMechHud::None) {
        layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
        auto hudScene = hud.Add<zk::CNonWideScene2D>("HUDScene");
        auto hudObject = hud.Add<zk::CHUD>("Hud", hudScene);
        if (options.hud == EMechHud::CarriesInventories) {
            fullParent = hudObject;
            fullMap = &hud;
        }
    }
    for (const SMechKind* kind : {&kMechFullStd, &kMechFullFrog}) {
        auto inventory = AddMechInventory(*fullMap, *kind, fullParent);
        fullMap->Add<zk::CBackSwitcher>(std::string(kind->inventory) + "Back", inventory)->m_Target = hall;
    }
    if (options.hud != EMechHud::None) hud.Save(layout.folder, "hud.morlmap");

    AddInventoryBar(room, "Inventory", scene);
    AddMechScene(room, kMechFullStd, scene, options);
    AddMechScene(room, kMechFullFrog, scene, options);
    AddMechInventory(room, kMechMiniStd, scene);
    AddMechInventory(room, kMechMiniFrog, scene);
    for (const auto& [kind, zoomName] : {std::pair{&kMechMiniStd, "StdZoom"}, std::pair{&kMechMiniFrog, "FrogZoom"}}) {
        auto zoom = room.Add<zk::CZoomContent>(zoomName, scene);
        zoom->SetVisible(false);
        AddMechScene(room, *kind, zoom, options);
    }
    auto layer = room.Add<zk::CNonWideScene2D>("ZoomLayer");
    room.Add<zk::CZoomScene>("Zooms", layer)->m_ZoomSceneMigratedFlag = true;
    room.Save(layout.folder, "room.morlmap");

    FileBuilder hallMap;
    hallMap.Add<zk::CNonWideScene2D>("HallScene");
    hallMap.Save(layout.folder, "hall.morlmap");
}

class MechanicsGame : public MapGame {
public:
    explicit MechanicsGame(const SMechOptions& options)
        : MapGame([options](MapGameLayout& layout) { LayOutMechanics(layout, options); }) {}

    std::shared_ptr<zk::CHOInstance> Scene(const SMechKind& kind) const { return In<zk::CHOInstance>(kind.scene); }
    // The inventory of the kind wherever it loaded (the room or the HUD).
    std::shared_ptr<zk::CHOInventory> Inventory(const SMechKind& kind) const {
        return zk::CHOInventory::FindHoInventory(kind.mini, kind.frog);
    }
    std::shared_ptr<zk::CHOItemBase> Item(const SMechKind& kind, int i) const {
        return In<zk::CHOItemBase>(MechItem(kind, i));
    }
    std::shared_ptr<zk::CZoomScene> Zooms() const { return In<zk::CZoomScene>("Zooms"); }
    std::shared_ptr<zk::CZoomContent> ZoomOf(const SMechKind& kind) const {
        return In<zk::CZoomContent>(kind.frog ? "FrogZoom" : "StdZoom");
    }
    std::shared_ptr<zk::CFrogElement> Element(const SMechKind& kind) const {
        return In<zk::CFrogElement>(std::string(kind.scene) + "Element");
    }
    // A mini scene starts once its zoom is open.
    void Start(const SMechKind& kind) {
        if (kind.mini && !ZoomOf(kind)->IsVisible()) zktest::OpenZoomAtOnce(Zooms(), ZoomOf(kind));
        Scene(kind)->StartHoGame();
    }
    // The pick of the item; without visuals it reaches the inventory at once.
    void Find(const SMechKind& kind, int i) { Item(kind, i)->PickItem(); }
    // The frog element leaves its pool, as the frog layout takes it.
    void MoveElementAway(const SMechKind& kind) {
        auto element = Element(kind);
        auto elsewhere = In<zk::CPanel>(std::string(kind.scene) + "Elsewhere");
        Current()->MoveObjectInHierarchy(zk::rtti_pointer_cast<zk::IHierarchyObject>(element->GetSelf()),
                                         zk::rtti_pointer_cast<zk::IHierarchyObject>(elsewhere->GetSelf()));
    }
    bool ElementAtHome(const SMechKind& kind) const {
        auto element = Element(kind);
        auto pool = In<zk::CPanel>(std::string(kind.scene) + "Pool");
        return element && pool && zk::CHierarchyObject::From(element->GetParent()) == pool.get();
    }
    bool BarHidden() const {
        std::shared_ptr<zk::CInventory> bar = zk::CInventory::GetInstance();
        return bar && bar->IsHidden();
    }
    bool HudActive() const {
        std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
        return hud && hud->IsActive();
    }
};

// The label of the item shows in the found colour.
bool LabelCrossed(const zk::CHOInventory& inventory, const zk::CHOItemBase& item) {
    std::shared_ptr<zk::CWidget> label = item.GetLabel();
    return label && (label->GetColor() == inventory.m_FoundItemsColor);
}

// What the test saw of one kind through its game.
struct SMechSeen {
    bool barHiddenWhileRunning = false;
    bool hudActiveAfterFirstFind = false;
    bool labelCrossedAfterFirstFind = false;
    int32_t countedAfterFirstFind = 0;
    bool barHiddenAfterStop = true;
    bool elementHomeAfterStop = false;
    bool hudActiveAfterLastFind = false;
    bool inventoryShownAfterFinish = false;
    bool barHiddenAfterFinish = true;
    bool elementHomeAfterFinish = false;
    bool zoomOpenAfterFinish = false;
    std::string locationAfterFinish;
    bool hudActiveAtTheEnd = false;
};

bool operator==(const SMechSeen& a, const SMechSeen& b) {
    return a.barHiddenWhileRunning == b.barHiddenWhileRunning &&
           a.hudActiveAfterFirstFind == b.hudActiveAfterFirstFind &&
           a.labelCrossedAfterFirstFind == b.labelCrossedAfterFirstFind &&
           a.countedAfterFirstFind == b.countedAfterFirstFind && a.barHiddenAfterStop == b.barHiddenAfterStop &&
           a.elementHomeAfterStop == b.elementHomeAfterStop && a.hudActiveAfterLastFind == b.hudActiveAfterLastFind &&
           a.inventoryShownAfterFinish == b.inventoryShownAfterFinish &&
           a.barHiddenAfterFinish == b.barHiddenAfterFinish && a.elementHomeAfterFinish == b.elementHomeAfterFinish &&
           a.zoomOpenAfterFinish == b.zoomOpenAfterFinish && a.locationAfterFinish == b.locationAfterFinish &&
           a.hudActiveAtTheEnd == b.hudActiveAtTheEnd;
}

void PrintTo(const SMechSeen& s, std::ostream* os) {
    *os << "{bar while running " << s.barHiddenWhileRunning << ", HUD after 1st find " << s.hudActiveAfterFirstFind
        << ", label crossed " << s.labelCrossedAfterFirstFind << ", counted " << s.countedAfterFirstFind
        << ", bar after stop " << s.barHiddenAfterStop << ", element home after stop " << s.elementHomeAfterStop
        << ", HUD after last find " << s.hudActiveAfterLastFind << ", inventory shown after finish "
        << s.inventoryShownAfterFinish << ", bar after finish " << s.barHiddenAfterFinish
        << ", element home after finish " << s.elementHomeAfterFinish << ", zoom open after finish "
        << s.zoomOpenAfterFinish << ", location " << s.locationAfterFinish << ", HUD at the end " << s.hudActiveAtTheEnd
        << "}";
}

// The frames a found frog piece may take to be counted (the element's
// completion may animate).
constexpr int kMechSettleFrames = 60;

// Plays the kind's scene: a start, the first find, a stop with the frog
// element away from its pool, a second start, the element away again, the
// last find and the frames after it.
SMechSeen PlayMechanicsGame(MechanicsGame& game, const SMechKind& kind) {
    SMechSeen seen;
    auto scene = game.Scene(kind);
    auto inventory = game.Inventory(kind);
    if (!scene || !inventory) {
        ADD_FAILURE() << "the scene and its inventory load";
        return seen;
    }
    game.Start(kind);
    EXPECT_TRUE(scene->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), scene);
    seen.barHiddenWhileRunning = game.BarHidden();

    game.Find(kind, 0);
    seen.hudActiveAfterFirstFind = game.HudActive();
    for (int i = 0; i < kMechSettleFrames && scene->m_FoundItems == 0; ++i) game.Frames(1);
    seen.countedAfterFirstFind = scene->m_FoundItems;
    seen.labelCrossedAfterFirstFind = LabelCrossed(*inventory, *game.Item(kind, 0));

    if (kind.frog) game.MoveElementAway(kind);
    scene->StopHoGame();
    EXPECT_FALSE(inventory->IsActive());
    seen.barHiddenAfterStop = game.BarHidden();
    seen.elementHomeAfterStop = game.ElementAtHome(kind);

    game.Start(kind);
    EXPECT_TRUE(scene->IsActive()) << "it resumes";
    EXPECT_EQ(game.BarHidden(), seen.barHiddenWhileRunning) << "the second start does as the first";
    if (kind.frog) game.MoveElementAway(kind);

    game.Find(kind, 1);
    seen.hudActiveAfterLastFind = game.HudActive();
    for (int i = 0; i < kMechSettleFrames && inventory->GetCurrentHoInstance(); ++i) game.Frames(1);
    EXPECT_TRUE(scene->IsFinished(false));
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr) << "the game is over";
    seen.inventoryShownAfterFinish = inventory->IsVisible();
    seen.barHiddenAfterFinish = game.BarHidden();
    seen.elementHomeAfterFinish = game.ElementAtHome(kind);
    std::shared_ptr<zk::CZoomScene> zooms = game.Zooms();
    seen.zoomOpenAfterFinish = zooms && zooms->GetCurrentContent() != nullptr;
    game.Frames(10);
    seen.locationAfterFinish = game.CurrentNodeName();
    seen.hudActiveAtTheEnd = game.HudActive();
    return seen;
}

TEST(HOMechanics, EachKindOfInventoryDoesItsOwnStepsAroundItsGame) {
    // Full screen: the bar steps aside while the game runs, the HUD goes
    // inactive at the last find until the scene's finished events (run as
    // the player leaves), the inventory hides and the back switcher leads
    // to the hall. Mini: none of that; its zoom closes. Standard: the label
    // is crossed off and the find counts at once. Frog: the find counts when
    // the effects call back, and the element goes home at the stop and at
    // the end.
    const struct {
        const SMechKind* kind;
        SMechSeen expected;
    } rows[] = {
        {&kMechFullStd, {true, true, true, 1, false, false, false, false, false, false, false, "Hall", true}},
        {&kMechFullFrog, {true, true, false, 1, false, true, false, false, false, true, false, "Hall", true}},
        {&kMechMiniStd, {false, true, true, 1, false, false, true, true, false, false, false, "Room", true}},
        {&kMechMiniFrog, {false, true, false, 1, false, true, true, true, false, true, false, "Room", true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind->scene);
        MechanicsGame game({});
        ASSERT_TRUE(game.Enter("Room"));
        ASSERT_TRUE(game.HudActive()) << "the content's HUD is active";
        ASSERT_FALSE(game.BarHidden());
        auto inventory = game.Inventory(*row.kind);
        ASSERT_TRUE(inventory);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<zk::CHOMiniMechanics>(inventory->GetSizeMechanics())),
                  row.kind->mini);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<zk::CHOFrogMechanics>(inventory->GetTypeMechanics())),
                  row.kind->frog);
        if (row.kind->frog) ASSERT_TRUE(game.ElementAtHome(*row.kind)) << "the element loads in its pool";
        EXPECT_EQ(PlayMechanicsGame(game, *row.kind), row.expected);
    }
}

TEST(HOMechanics, WithoutAnActiveHudTheItemBarStepsAsideAsIfTheHudCarriedTheInventory) {
    const struct {
        const char* what;
        EMechHud hud;
        bool barHiddenWhileRunning;
    } rows[] = {
        {"the HUD carries the inventory", EMechHud::CarriesInventories, true},
        {"a HUD without it", EMechHud::Plain, false},
        {"no HUD", EMechHud::None, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MechanicsGame game({row.hud, false});
        ASSERT_TRUE(game.Enter("Room"));
        std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
        ASSERT_EQ(static_cast<bool>(hud), row.hud != EMechHud::None);
        if (hud) EXPECT_EQ(hud->CarriesHoInventory(), row.hud == EMechHud::CarriesInventories);
        auto scene = game.Scene(kMechFullStd);
        game.Start(kMechFullStd);
        ASSERT_TRUE(game.Inventory(kMechFullStd)->IsActive());
        EXPECT_EQ(game.BarHidden(), row.barHiddenWhileRunning);
        scene->StopHoGame();
        EXPECT_FALSE(game.BarHidden());
        game.Start(kMechFullStd);
        game.Find(kMechFullStd, 0);
        game.Find(kMechFullStd, 1);
        ASSERT_TRUE(scene->IsFinished(false));
        EXPECT_FALSE(game.BarHidden()) << "the bar is back after the game";
        // A HUD is held off at the last find whatever its flag; the way back
        // is taken all the same.
        if (hud) EXPECT_FALSE(hud->IsActive());
        game.Frames(10);
        EXPECT_EQ(game.CurrentNodeName(), "Hall");
        if (hud) EXPECT_TRUE(hud->IsActive());
    }
}

TEST(HOMechanics, ASceneBuiltIntoItsLocationStaysThereWhenItIsWon) {
    const struct {
        bool builtIn;
        const char* location;
        bool hudActiveAtOnce;
    } rows[] = {
        {true, "Room", true},
        {false, "Hall", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.builtIn ? "built in" : "a location of its own");
        LogCapture log;
        MechanicsGame game({EMechHud::CarriesInventories, row.builtIn});
        ASSERT_TRUE(game.Enter("Room"));
        auto inventory = game.Inventory(kMechFullStd);
        auto mechanics = std::dynamic_pointer_cast<zk::CHOFullscreenMechanics>(inventory->GetSizeMechanics());
        ASSERT_TRUE(mechanics);
        auto back = mechanics->FindBackSwitcher();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetName(), "FullStdInvBack") << "the switcher under the inventory";
        EXPECT_EQ(mechanics->FindBackSwitcher(), back) << "kept";
        game.Start(kMechFullStd);
        game.Find(kMechFullStd, 0);
        log.Clear();
        game.Find(kMechFullStd, 1);
        ASSERT_EQ(inventory->GetCurrentHoInstance(), nullptr);
        EXPECT_TRUE(log.Has('m', "Hud is NOT active."));
        // The finished events of a built-in scene run at once and give the
        // HUD back; the others wait for the leave.
        EXPECT_EQ(game.HudActive(), row.hudActiveAtOnce);
        EXPECT_EQ(back->GetActiveFlag(), !row.builtIn) << "the switch is asked for";
        game.Frames(10);
        EXPECT_EQ(game.CurrentNodeName(), row.location);
        EXPECT_TRUE(game.HudActive());
        EXPECT_TRUE(log.Has('m', "Hud is active."));
    }
}

TEST(HOMechanics, AMiniInventoryIsActiveOnlyWhileTheZoomOfItsSceneShows) {
    MechanicsGame game({});
    ASSERT_TRUE(game.Enter("Room"));
    auto scene = game.Scene(kMechMiniStd);
    auto inventory = game.Inventory(kMechMiniStd);
    auto zoom = game.ZoomOf(kMechMiniStd);
    ASSERT_TRUE(scene && inventory && zoom);
    game.Start(kMechMiniStd);
    ASSERT_TRUE(inventory->IsActive());
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), inventory);

    // The zoom goes off the screen while the scene runs on.
    zoom->SetVisible(false);
    EXPECT_TRUE(scene->IsActive());
    EXPECT_FALSE(inventory->IsActive());
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), nullptr);
    {
        LogCapture log;
        game.Find(kMechMiniStd, 0);
        EXPECT_FALSE(game.Item(kMechMiniStd, 0)->IsItemFound()) << "no inventory takes the pick";
        EXPECT_TRUE(log.Has('e', "Ho Item: Trying to pick item which can not be picked"));
    }
    zoom->SetVisible(true);
    EXPECT_TRUE(inventory->IsActive());

    // Closed through its zoom scene, the zoom takes the scene with it.
    game.Zooms()->CloseOpenedZoom(false);
    EXPECT_FALSE(inventory->IsActive());
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
}

// --- Clicks on a scene of another map ---

// tower.morlmap: TowerScene (the screen, 1024 x 768) with the full-screen
// inventory "Inv" and the scene "Hunt" (waiting for the test), whose root
// Shelf (the whole screen) holds Cup at (100, 100) and Key at (300, 100),
// 80 x 80 each. attic.morlmap: AtticScene with the panel "Loft".
void LayOutTower(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Tower", "tower.morlmap");
    layout.Location("Attic", "attic.morlmap");
    FileBuilder tower;
    auto scene = tower.Add<zk::CNonWideScene2D>("TowerScene");
    ZarnelTest::SetField(*scene, "Visible rect.Bottom right", "1024:768");
    auto inventory = tower.Add<zk::CHOInventory>("Inv", scene);
    inventory->m_ShowVisualsOnHoItemFound = false;
    auto shelf = tower.Add<zk::CPanel>("Shelf", scene);
    shelf->SetPosition({0, 0});
    shelf->SetWidth(1024.0f);
    shelf->SetHeight(768.0f);
    auto hunt = tower.Add<zk::CHOInstance>("Hunt", scene);
    tower.Add<zk::CCondition>("Conditions_Never", hunt);
    hunt->m_HOSceneRoot = shelf;
    hunt->m_RequiredItemsCount = 2;
    float x = 100.0f;
    for (const char* name : {"Cup", "Key"}) {
        auto item = tower.Add<zk::CHOItem>(name, shelf);
        item->SetPosition({x, 100.0f});
        item->SetWidth(80.0f);
        item->SetHeight(80.0f);
        item->m_ItemName = name;
        item->SetInstanceOwner(hunt);
        x += 200.0f;
    }
    tower.Save(layout.folder, "tower.morlmap");
    FileBuilder attic;
    auto atticScene = attic.Add<zk::CNonWideScene2D>("AtticScene");
    attic.Add<zk::CPanel>("Loft", atticScene);
    attic.Save(layout.folder, "attic.morlmap");
}

class TowerGame : public MapGame {
public:
    TowerGame() : MapGame(LayOutTower) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        if (world.input) world.input->SetLowLevelInputSource(source);
    }
    ~TowerGame() {
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
};

TEST(HOMechanics, AFullScreenInventoryWhoseSceneLivesInAnotherMapIsInactiveAndCountsNoClicks) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the scene moved to another map" : "the scene in the inventory's map");
        TowerGame game;
        ASSERT_TRUE(game.Enter("Tower"));
        auto inventory = game.In<zk::CHOInventory>("Inv");
        auto hunt = game.In<zk::CHOInstance>("Hunt");
        auto cup = game.In<zk::CHOItem>("Cup");
        ASSERT_TRUE(inventory && hunt && cup);
        hunt->StartHoGame();
        ASSERT_TRUE(hunt->IsActive());
        ASSERT_TRUE(inventory->IsActive());
        if (moved) {
            // The running scene object goes to the attic's map; its items
            // stay on the screen.
            std::shared_ptr<zk::CHierarchy> attic =
                game.project->GetGameContent()->GetHierarchyForNode(game.Node("Attic").get());
            ASSERT_TRUE(attic);
            auto loft = FindAs<zk::CPanel>(attic, "Loft");
            ASSERT_TRUE(loft);
            ASSERT_TRUE(
                game.Current()->MoveObjectToHierarchy(zk::rtti_pointer_cast<zk::IHierarchyObject>(hunt->GetSelf()),
                                                      zk::rtti_pointer_cast<zk::IHierarchyObject>(loft->GetSelf())));
            ASSERT_NE(hunt->GetHierarchyRaw(), inventory->GetHierarchyRaw());
            ASSERT_TRUE(hunt->IsActive()) << "it keeps running";
        }
        EXPECT_EQ(inventory->IsActive(), !moved);
        EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), moved ? nullptr : inventory);

        game.Click({140.0f, 140.0f});
        EXPECT_EQ(cup->IsItemFound(), !moved) << "the click on the cup";
        EXPECT_EQ(hunt->m_FoundItems, moved ? 0 : 1);
        game.Click({700.0f, 500.0f});
        EXPECT_EQ(inventory->GetMissClickCount(), moved ? 0 : 1) << "the click beside the items";
    }
}

}  // namespace
}  // namespace projecttest
