// Item boxes in a played game: a map written by the engine's writer into a
// temporary game folder and loaded through the real project, with the bar,
// two boxes (patterns "Key" and "gem"), items of the bar and static items,
// log actions under the boxes' events, the real logger, cursor service and
// sound manager over the dummy audio driver. Covered: the name patterns and
// the fit, the refusal order, inserting, taking out and swapping with their
// events and sounds, the display panel, the hover cursor, the gamepad
// actions, the legacy list fields, the font texts and the registry.

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/FunctionObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using IboxLines = std::vector<std::string>;
using IboxFields = std::map<std::string, std::string>;

constexpr int kIboxDesignerSlots = 6;
// Every box event, each with a log action under it writing "<box> <event>".
const std::vector<std::string> kIboxEvents = {"Good Item Inserted", "Good Item Removed", "OnCloseUp",
                                              "Item Inserted",      "Item Removed",      "Unfit Item Clicked",
                                              "Item Returned"};

std::shared_ptr<zk::CRttiClass> IboxHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

// The map being written: objects by class name with fields set by name.
class IboxMap {
public:
    IboxMap(FileBuilder& file, zk::HierarchyObjectPtr scene) : m_File(file), m_Scene(std::move(scene)) {}

    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name, const IboxFields& fields = {},
                               const zk::HierarchyObjectPtr& parent = nullptr) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        EXPECT_TRUE(type) << className;
        if (!type) return nullptr;
        zk::HierarchyObjectPtr object = m_File.Get()->CreateObject(type, name, parent ? parent : m_Scene);
        for (const auto& [field, value] : fields) Set(object, field, value);
        return object;
    }
    void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
        std::shared_ptr<zk::CRttiClass> held = IboxHeld(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
    }
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
        std::shared_ptr<zk::CRttiClass> held = IboxHeld(target);
        ASSERT_TRUE(held) << field;
        Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
    }
    void LinkList(const zk::HierarchyObjectPtr& object, const std::string& field,
                  const std::vector<zk::HierarchyObjectPtr>& targets) {
        std::shared_ptr<zk::CRttiClass> held = IboxHeld(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        ASSERT_TRUE(property && property->IsList()) << field;
        ASSERT_TRUE(property->Resize(targets.size())) << field;
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_TRUE(property->SetItemGuid(i, *IboxHeld(targets[i])->GetGuid())) << field << "[" << i << "]";
    }
    // A box with a log action under each of its events.
    zk::HierarchyObjectPtr Box(const std::string& name, const IboxFields& fields) {
        zk::HierarchyObjectPtr box = Add("CItemBox", name, fields);
        Set(box, "Width", "80");
        Set(box, "Height", "60");
        for (const std::string& event : kIboxEvents)
            Add("CLogDebugInfoAction", event + "_note", {{"Log text", name + " " + event}}, box);
        return box;
    }
    // An item; "Collectable" false makes it a static item of the scene.
    zk::HierarchyObjectPtr Item(const std::string& name, bool collectable = true, const IboxFields& fields = {}) {
        zk::HierarchyObjectPtr item = Add("CItem", name, fields);
        Set(item, "Item name", name);
        if (!collectable) Set(item, "Collectable", "false");
        return item;
    }

private:
    FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Scene;
};

using IboxLay = std::function<void(IboxMap&)>;
// Edits the saved map file's text (older files' field names).
using IboxEdit = std::function<void(std::string&)>;

void IboxLayOut(MapGameLayout& layout, const IboxLay& lay, const IboxEdit& edit, bool twin) {
    for (const char* sound : {"insert.wav", "take.wav", "swap.wav"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + sound, audiotest::SquareWave(0.05f, 40, 9000));
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = file.Add<zk::CInventory>("Inventory", scene);
    inventory->m_ItemPanel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    for (int i = 0; i < kIboxDesignerSlots; ++i)
        file.Add<zk::CInventorySlot>("BarSlot" + std::to_string(i), inventory)->SetPosition(zk::vec2{80.0f * i, 0.0f});
    IboxMap map(file, scene);
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap", twin);
    if (!edit) return;
    const std::string path = layout.folder + "/level1.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    edit(text);
    ZarnelTest::WriteFileBytes(path, text);
}

// The played game, entered at Level1 with its sounds heard.
class IboxGame : private ZarnelTest::GameAudioDevice, public MapGame {
public:
    explicit IboxGame(const IboxLay& lay, const IboxEdit& edit = nullptr, bool twin = false)
        : MapGame([lay, edit, twin](MapGameLayout& layout) { IboxLayOut(layout, lay, edit, twin); }) {
        audio = GameAudioDevice::Open(world.fileSystem);
        entered = static_cast<bool>(Enter("Level1"));
        bar = In<zk::CInventory>("Inventory");
        log.Clear();
        played.Clear();
    }
    bool Ready() const { return entered && bar; }
    std::shared_ptr<zk::CItemBox> Box(const std::string& name) { return In<zk::CItemBox>(name); }
    std::shared_ptr<zk::CItem> Item(const std::string& name) { return In<zk::CItem>(name); }
    // The lines of the log actions since the last call.
    IboxLines Notes() {
        IboxLines notes = projecttest::LogNotes(log);
        for (const std::string& error : log.Messages('e')) m_Errors.push_back(error);
        log.Clear();
        return notes;
    }
    // The error lines since the last ClearLog, kept across Notes.
    IboxLines Errors() const {
        IboxLines errors = m_Errors;
        for (const std::string& error : log.Messages('e')) errors.push_back(error);
        return errors;
    }
    void ClearLog() {
        log.Clear();
        m_Errors.clear();
    }

    bool audio = false;
    bool entered = false;
    std::shared_ptr<zk::CInventory> bar;
    zk::TestSupport::LogCapture log;
    ZarnelTest::PlayedSounds played;

private:
    IboxLines m_Errors;
};

// The standard map: KeyBox (pattern "Key", good "Key_Gold", its sounds,
// "gem_blue" insertable) and GemBox (pattern "gem", "Key_Iron" insertable,
// the same sounds), items of the bar and the static items Key_Iron and
// gem_blue of the scene.
void IboxStandardMap(IboxMap& map) {
    const IboxFields sounds = {{"Insert Sound", "insert.wav"}, {"Take Sound", "take.wav"}, {"Swap Sound", "swap.wav"}};
    IboxFields keyFields = sounds;
    keyFields["Item Pattern Name"] = "Key";
    keyFields["Good Item Pattern Name"] = "Key_Gold";
    IboxFields gemFields = sounds;
    gemFields["Item Pattern Name"] = "gem";
    zk::HierarchyObjectPtr keyBox = map.Box("KeyBox", keyFields);
    zk::HierarchyObjectPtr gemBox = map.Box("GemBox", gemFields);
    for (const char* name : {"Key", "Key_Gold", "K", "key_gold", "gem", "gem_red", "ge", "Ring"}) map.Item(name);
    map.Item("Key_Coins", true, {{"Type", "2"}});
    zk::HierarchyObjectPtr iron = map.Item("Key_Iron", false, {{"Item Box Icon Image", "iron_box.png"}});
    zk::HierarchyObjectPtr blue = map.Item("gem_blue", false, {{"Item Box Icon Image", "blue_box.png"}});
    map.LinkList(keyBox, "Insertable Items", {blue});
    map.LinkList(gemBox, "Insertable Items", {iron});
    map.Link(gemBox, "Default Item", blue);
}

// --- Fit ---

TEST(ItemBoxFit, TheNameMustStartWithTheWholePatternCaseSensitively) {
    struct SCase {
        const char* pattern;
        const char* name;
        bool fits;
    };
    const std::vector<SCase> cases = {
        {"Key", "Key", true}, {"Key", "Key_Gold", true}, {"Key", "K", false},        {"Key", "key_gold", false},
        {"gem", "gem", true}, {"gem", "gem_red", true},  {"gem", "ge", false},       {"", "gem", false},
        {"gem", "", false},   {"", "", false},           {"Key_Gold", "Key", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(zk::CItemBox::NameMatchesPattern(c.pattern, c.name), c.fits) << c.pattern << " / " << c.name;
}

TEST(ItemBoxFit, TheLoadedBoxesFitByPatternGoodPatternOrListAndCountedItemsAreNotAccepted) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto gemBox = game.Box("GemBox");
    struct SCase {
        const char* item;
        bool intoKey;
        bool intoGem;
    };
    const std::vector<SCase> cases = {
        {"Key", true, false},     {"Key_Gold", true, false}, {"K", false, false},        {"key_gold", false, false},
        {"gem", false, true},     {"gem_red", false, true},  {"ge", false, false},       {"Ring", false, false},
        {"gem_blue", true, true}, {"Key_Iron", true, true},  {"Key_Coins", true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.item);
        auto item = game.Item(c.item);
        ASSERT_TRUE(item);
        EXPECT_EQ(keyBox->CanInsertItem(item), c.intoKey);
        EXPECT_EQ(gemBox->CanInsertItem(item), c.intoGem);
    }
    EXPECT_FALSE(keyBox->CanInsertItem(nullptr));
    EXPECT_TRUE(keyBox->IsGoodItem(game.Item("Key_Gold")));
    EXPECT_FALSE(keyBox->IsGoodItem(game.Item("Key")));
    EXPECT_TRUE(keyBox->AcceptsItem(game.Item("Key")));
    EXPECT_FALSE(keyBox->AcceptsItem(game.Item("Key_Coins"))) << "a counted item fits but is never accepted";
}

// --- Refusal order ---

TEST(ItemBoxInsert, RefusalsComeInOrderUnfitFiresItsEventCountedIsSilentAnotherBoxLogsTheError) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto gemBox = game.Box("GemBox");
    // Unfit: the event, nothing else.
    EXPECT_FALSE(keyBox->InsertItemToBox(game.Item("Ring"), true));
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox Unfit Item Clicked"});
    // Counted: refused without a word.
    EXPECT_FALSE(keyBox->InsertItemToBox(game.Item("Key_Coins"), true));
    EXPECT_EQ(game.Notes(), IboxLines{});
    EXPECT_FALSE(keyBox->GetInsertedItem());
    // Another box holds it: the error line alone.
    auto iron = game.Item("Key_Iron");
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    game.Notes();
    game.ClearLog();
    game.played.Clear();
    EXPECT_FALSE(gemBox->InsertItemToBox(iron, true));
    EXPECT_EQ(game.Notes(), IboxLines{});
    EXPECT_EQ(game.Errors(), IboxLines{zk::CItemBox::kItemInOtherBoxError});
    EXPECT_EQ(gemBox->FindOtherBoxHoldingItem(iron), keyBox);
    EXPECT_FALSE(keyBox->FindOtherBoxHoldingItem(iron)) << "the asking box is not another box";
    EXPECT_FALSE(gemBox->GetInsertedItem());
    EXPECT_EQ(iron->GetOwnerSlotObject(), keyBox) << "the holder stays the box that has it";
    EXPECT_TRUE(game.played.Names().empty());
}

TEST(ItemBoxInsert, AnItemInHandHeldByAnotherBoxKeepsItsSlotStateFlagAndHolder) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto gemBox = game.Box("GemBox");
    auto blue = game.Item("gem_blue");
    ASSERT_TRUE(gemBox->InsertItemToBox(blue, false));
    ASSERT_TRUE(gemBox->TakeOutItem());
    ASSERT_EQ(game.bar->GetItemInHand(), blue);
    // The designer put it back into GemBox through its state while it is in
    // hand: an item can sit in one box only.
    gemBox->m_InsertedItem = blue;
    game.Notes();
    game.ClearLog();
    const zk::EItemObjectState state = blue->GetObjectState();
    EXPECT_FALSE(keyBox->InsertItemToBox(blue, true));
    EXPECT_EQ(game.bar->GetItemInHand(), blue) << "still in hand: not dropped";
    EXPECT_EQ(blue->GetObjectState(), state);
    EXPECT_FALSE(blue->IsCollectable());
    EXPECT_EQ(blue->GetOwnerSlotObject(), gemBox);
    EXPECT_FALSE(keyBox->GetInsertedItem());
    EXPECT_EQ(game.Notes(), IboxLines{});
    EXPECT_EQ(game.Errors(), IboxLines{zk::CItemBox::kItemInOtherBoxError});

    // A bar item taken into the hand and held by a box the same way.
    auto key = game.Item("Key");
    ASSERT_TRUE(game.bar->AddItem(key));
    std::shared_ptr<zk::CInventorySlot> slot = key->GetOwnerSlot();
    ASSERT_TRUE(slot);
    // Let go, the static gem goes back into its box (its "InsertItem"); the
    // designer's state is set after that.
    game.bar->DropItemInHand(true, false);
    EXPECT_EQ(gemBox->GetInsertedItem(), blue);
    gemBox->m_InsertedItem = key;
    game.bar->TakeItemFromBar(key, zk::CInventory::kCursorMouseDrag);
    ASSERT_EQ(game.bar->GetItemInHand(), key);
    game.ClearLog();
    EXPECT_FALSE(keyBox->InsertItemToBox(key, true));
    EXPECT_EQ(slot->GetSlotItem(), key) << "its slot keeps it";
    EXPECT_EQ(key->GetOwnerSlot(), slot);
    EXPECT_TRUE(key->IsCollectable());
    EXPECT_EQ(key->GetObjectState(), zk::EItemObjectState::TakenOut);
    EXPECT_EQ(game.bar->GetItemInHand(), key);
    EXPECT_EQ(game.Errors(), IboxLines{zk::CItemBox::kItemInOtherBoxError});
}

// --- Insert, take out, swap ---

TEST(ItemBoxInsert, InsertAndTakeOutFireTheirEventsPlayTheirSoundsAndShowTheItem) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.played.IsListening());
    auto keyBox = game.Box("KeyBox");
    auto iron = game.Item("Key_Iron");
    std::shared_ptr<zk::CPanel> panel = keyBox->GetDisplayPanel();
    ASSERT_TRUE(panel) << "made on load";
    EXPECT_EQ(panel->GetName(), zk::CItemBox::kDisplayPanelName);
    EXPECT_EQ(panel->GetParent(), keyBox->GetObjectSelf());
    EXPECT_TRUE(panel->IsNoInput());
    EXPECT_EQ(panel->GetAlphaMode(), 1u);
    EXPECT_FALSE(panel->IsVisibleLocal()) << "an empty box shows nothing";

    projecttest::TriggerLog triggers;
    ASSERT_TRUE(triggers.Listen(keyBox, {"OnItemInserted"}));
    ASSERT_TRUE(keyBox->TryInsertItem(iron));
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox Item Inserted"});
    EXPECT_EQ(triggers.Heard(), IboxLines{"KeyBox.OnItemInserted"});
    EXPECT_EQ(keyBox->GetInsertedItem(), iron);
    EXPECT_EQ(iron->GetOwnerSlotObject(), keyBox);
    EXPECT_EQ(panel->GetTextureName(), "iron_box.png");
    EXPECT_TRUE(panel->IsVisibleLocal());
    EXPECT_EQ(panel->GetPosition(), (zk::vec2{-panel->GetWidth() / 2.0f, -panel->GetHeight() / 2.0f}));
    game.Frames(1);
    EXPECT_EQ(game.played.Names(), IboxLines{"insert.wav"});
    game.played.Clear();

    keyBox->UseObject(false);
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox Item Removed"});
    EXPECT_EQ(game.bar->GetItemInHand(), iron);
    EXPECT_FALSE(keyBox->GetInsertedItem());
    EXPECT_FALSE(panel->IsVisibleLocal());
    game.Frames(1);
    EXPECT_EQ(game.played.Names(), IboxLines{"take.wav"});

    // Let go, the static item is handed back to its box, which holds it
    // again; its return to the map is the box's "Item Returned".
    game.bar->DropItemInHand(true, false);
    EXPECT_EQ(game.Notes(), (IboxLines{"KeyBox Item Inserted", "KeyBox Item Returned"}));
    EXPECT_EQ(keyBox->GetInsertedItem(), iron);
    EXPECT_FALSE(game.bar->GetItemInHand());

    // Empty, the box's own use fires "OnCloseUp".
    keyBox->UseObject(false);
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox Item Removed"});
    EXPECT_EQ(game.bar->TakeItemFromHand(), iron) << "the hand emptied without a return";
    keyBox->UseObject(false);
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox OnCloseUp"});
}

TEST(ItemBoxInsert, AGoodItemFiresTheGoodEventsAroundTheOrdinaryOnes) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto gold = game.Item("Key_Gold");
    ASSERT_TRUE(keyBox->InsertItemToBox(gold, false));
    EXPECT_EQ(game.Notes(), (IboxLines{"KeyBox Good Item Inserted", "KeyBox Item Inserted"}));
    EXPECT_TRUE(keyBox->HasGoodItem());
    // Handed over to the box, the item stopped being collectable: it comes
    // to the hand, the good-item event before the ordinary one.
    EXPECT_FALSE(gold->IsCollectable());
    game.Frames(1);
    EXPECT_TRUE(game.played.Names().empty()) << "no insert sound without playSound";
    EXPECT_TRUE(keyBox->TakeOutItem());
    EXPECT_EQ(game.Notes(), (IboxLines{"KeyBox Good Item Removed", "KeyBox Item Removed"}));
    EXPECT_FALSE(keyBox->GetInsertedItem());
    EXPECT_EQ(game.bar->GetItemInHand(), gold);
}

TEST(ItemBoxSwap, AnItemFromTheOtherBoxSwapsWithTheInsertedOneAndOnlyTheSwapSoundPlays) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto gemBox = game.Box("GemBox");
    auto iron = game.Item("Key_Iron");
    auto blue = game.Item("gem_blue");
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    ASSERT_TRUE(gemBox->InsertItemToBox(blue, false));
    gemBox->UseObject(false);
    ASSERT_EQ(game.bar->GetItemInHand(), blue);
    game.Frames(1);
    game.Notes();
    game.played.Clear();

    keyBox->UseOnObject(blue);
    EXPECT_EQ(game.Notes(), (IboxLines{"KeyBox Item Removed", "KeyBox Item Inserted"}));
    EXPECT_EQ(keyBox->GetInsertedItem(), blue);
    EXPECT_EQ(blue->GetOwnerSlotObject(), keyBox);
    EXPECT_EQ(game.bar->GetItemInHand(), iron) << "the displaced item goes to the hand";
    EXPECT_EQ(iron->GetOwnerSlotObject(), gemBox) << "its home is where the used item came from";
    EXPECT_FALSE(zk::CItemBox::IsSwapInProgress());
    EXPECT_EQ(keyBox->GetDisplayPanel()->GetTextureName(), "blue_box.png");
    game.Frames(1);
    EXPECT_EQ(game.played.Names(), IboxLines{"swap.wav"});

    // The displaced item goes into the empty box it came to. Letting go of
    // it hands it to its holder, now this box: without "Fix Double Insert"
    // that nested insertion fires its events too.
    gemBox->UseOnObject(iron);
    EXPECT_EQ(game.Notes(), (IboxLines{"GemBox Item Inserted", "GemBox Item Returned", "GemBox Item Inserted"}));
    EXPECT_EQ(gemBox->GetInsertedItem(), iron);
}

TEST(ItemBoxSwap, UsingABarItemOnAnOccupiedBoxDoesNothingAndAnUnfitItemFiresItsEvent) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto iron = game.Item("Key_Iron");
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    auto key = game.Item("Key");
    ASSERT_TRUE(game.bar->AddItem(key));
    game.bar->TakeItemFromBar(key, zk::CInventory::kCursorMouseDrag);
    game.Notes();
    keyBox->UseOnObject(key);
    EXPECT_EQ(game.Notes(), IboxLines{});
    EXPECT_EQ(keyBox->GetInsertedItem(), iron);
    EXPECT_EQ(game.bar->GetItemInHand(), key);
    keyBox->UseOnObject(game.Item("Ring"));
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox Unfit Item Clicked"});
    // Into an empty box the bar item goes in, and the hand lets it go.
    game.Box("GemBox")->UseOnObject(game.Item("gem"));
    EXPECT_EQ(game.Box("GemBox")->GetInsertedItem(), game.Item("gem"));
}

// --- Calls by name, sounds outside the game folder, legacy fields ---

TEST(ItemBoxCalls, TheRegisteredInsertItemTakesTheItemAloneAndAnswers) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto gemBox = game.Box("GemBox");
    zk::Function<bool (*)(std::shared_ptr<zk::CItem>)> insert;
    ASSERT_TRUE(gemBox->BindFunction("InsertItem", &insert));
    EXPECT_TRUE(insert(game.Item("gem_red")));
    EXPECT_EQ(gemBox->GetInsertedItem(), game.Item("gem_red"));
    EXPECT_FALSE(insert(game.Item("Ring")));
    EXPECT_EQ(game.Notes(), (IboxLines{"GemBox Item Inserted", "GemBox Unfit Item Clicked"}));
    // The item's own return calls its holder's functions with itself.
    game.Item("gem_red")->OnReturnedToMap();
    EXPECT_EQ(game.Notes(), IboxLines{"GemBox Item Returned"});
}

TEST(ItemBoxCalls, ASoundNameThatClimbsOutOfTheGameFolderIsRefusedByTheFileLayer) {
    IboxGame game([](IboxMap& map) {
        map.Box("Box", {{"Item Pattern Name", "Key"}, {"Insert Sound", "../../x.wav"}});
        map.Item("Key_Iron", false);
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    const size_t playingBefore = sounds->GetPlayingCount();
    ASSERT_TRUE(game.Box("Box")->TryInsertItem(game.Item("Key_Iron")));
    EXPECT_EQ(game.Notes(), IboxLines{"Box Item Inserted"}) << "the insertion itself goes on";
    game.Frames(1);
    EXPECT_EQ(sounds->GetPlayingCount(), playingBefore) << "the refused sample holds nothing to play";
    bool refused = false;
    for (const std::string& line : game.Errors())
        if (line.find("Refused to open \"../../x.wav\": data may only name files inside the game folder") !=
            std::string::npos)
            refused = true;
    EXPECT_TRUE(refused);
}

TEST(ItemBoxLoading, LegacyInsertableItemFieldsLoadIntoTheList) {
    IboxGame game(
        [](IboxMap& map) {
            zk::HierarchyObjectPtr box = map.Box("Box", {{"Hint text on switcher", "LEGACY_MARK"}});
            zk::HierarchyObjectPtr a = map.Item("Alpha", false);
            zk::HierarchyObjectPtr b = map.Item("Beta", false);
            // The marker's property gives way to the two legacy entries.
            map.Set(box, "Hint On Insert Item",
                    zk::MORL_GUID::ToString(*IboxHeld(a)->GetGuid()) + "|" +
                        zk::MORL_GUID::ToString(*IboxHeld(b)->GetGuid()));
        },
        [](std::string& text) {
            const size_t mark = text.find("LEGACY_MARK");
            ASSERT_NE(mark, std::string::npos);
            const size_t start = text.rfind('<', mark);
            const size_t end = text.find('>', text.find("</", mark)) + 1;
            const size_t hint = text.find("Hint On Insert Item");
            ASSERT_NE(hint, std::string::npos);
            const size_t open = text.find('>', hint) + 1;
            const std::string guids = text.substr(open, text.find('<', open) - open);
            const size_t bar = guids.find('|');
            const std::string legacy = "<PROPERTY NAME=\"Insertable Item 1\">" + guids.substr(0, bar) +
                                       "</PROPERTY><PROPERTY NAME=\"Insertable Item 2\">" + guids.substr(bar + 1) +
                                       "</PROPERTY>";
            text.replace(start, end - start, legacy);
        });
    ASSERT_TRUE(game.Ready());
    auto box = game.Box("Box");
    ASSERT_EQ(box->m_InsertableItems.size(), 2u);
    EXPECT_EQ(box->m_InsertableItems[0].lock(), game.Item("Alpha"));
    EXPECT_EQ(box->m_InsertableItems[1].lock(), game.Item("Beta"));
    EXPECT_TRUE(box->CanInsertItem(game.Item("Beta")));
}

// --- Hover, click, gestures, gamepad ---

TEST(ItemBoxInput, TheHoverCursorIsCloseUpWhenEmptyTheHandWithAnItemAndClearedOnLeaving) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    auto keyBox = game.Box("KeyBox");
    keyBox->MouseEnter(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(zk::CItemBox::kCursorRequest).Name, "Close Up");
    ASSERT_TRUE(keyBox->InsertItemToBox(game.Item("Key_Iron"), false));
    keyBox->UpdateCursor();
    EXPECT_EQ(cursor->GetCursor(zk::CItemBox::kCursorRequest).Name, "Hand");
    keyBox->MouseLeave(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(zk::CItemBox::kCursorRequest).Name, "");
    // The cursor types are the box's own fields.
    keyBox->m_ItemCursor = 1;
    keyBox->MouseEnter(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(zk::CItemBox::kCursorRequest).Name, "Pointer");
    keyBox->UseObject(false);
    EXPECT_EQ(cursor->GetCursor(zk::CItemBox::kCursorRequest).Name, "Close Up") << "taken out: empty again";
    keyBox->MouseLeave(nullptr, zk::vec2{});
}

TEST(ItemBoxInput, ALeftClickOrATouchUsesTheBoxAndTheRightButtonDoesNot) {
    struct SCase {
        int32_t kind;
        bool takesOut;
    };
    for (const SCase& c : {SCase{0, true}, SCase{1, false}, SCase{2, false}, SCase{3, true}}) {
        SCOPED_TRACE(c.kind);
        IboxGame game(IboxStandardMap);
        ASSERT_TRUE(game.Ready());
        auto keyBox = game.Box("KeyBox");
        auto iron = game.Item("Key_Iron");
        ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
        keyBox->MouseClick(c.kind, zk::vec2{});
        EXPECT_EQ(game.bar->GetItemInHand() == iron, c.takesOut);
        EXPECT_EQ(keyBox->GetInsertedItem() == nullptr, c.takesOut);
    }
}

TEST(ItemBoxInput, TheExpectedGesturesFollowTheInsertedItem) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    std::set<int> kinds;
    keyBox->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, std::set<int>{0}) << "empty: a tap";
    ASSERT_TRUE(keyBox->InsertItemToBox(game.Item("Key_Iron"), false));
    kinds.clear();
    keyBox->GetExpectedGestures(kinds);
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    ASSERT_TRUE(input);
    EXPECT_EQ(kinds, input->IsMouseAvailable() ? (std::set<int>{1, 2}) : (std::set<int>{2}));
}

TEST(ItemBoxInput, TheGamepadOffersAndPerformsTheBoxActionsByTheHandAndTheBox) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto iron = game.Item("Key_Iron");
    auto offered = [&keyBox]() {
        std::vector<int32_t> actions;
        keyBox->GetSupportedGamepadActions(actions);
        return actions;
    };
    // Candidates lie in the scene ("Key", "Key_Gold"), the bar is empty, the
    // box has "OnCloseUp" actions.
    EXPECT_EQ(offered(), (std::vector<int32_t>{25, 12}));
    EXPECT_TRUE(keyBox->OnGamepadAction(12));
    EXPECT_EQ(game.Notes(), IboxLines{"KeyBox OnCloseUp"});
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    EXPECT_EQ(offered(), (std::vector<int32_t>{25, 15}));
    // Grab: the static item to the hand, held at an anchor.
    EXPECT_FALSE(keyBox->OnGamepadAction(15));
    EXPECT_EQ(game.bar->GetItemInHand(), iron);
    EXPECT_EQ(game.bar->GetItemCursorState(), zk::CInventory::kCursorAnchored);
    EXPECT_EQ(offered(), std::vector<int32_t>{13}) << "the item in hand is the inventory's item";
    // Use it: back into the box, the hand empty.
    EXPECT_TRUE(keyBox->OnGamepadAction(13));
    EXPECT_EQ(keyBox->GetInsertedItem(), iron);
    EXPECT_FALSE(game.bar->GetItemInHand());
    EXPECT_FALSE(keyBox->OnGamepadAction(13)) << "nothing in hand";
    // Put back: the taken item is let go.
    EXPECT_FALSE(keyBox->OnGamepadAction(15));
    ASSERT_EQ(game.bar->GetItemInHand(), iron);
    EXPECT_TRUE(keyBox->OnGamepadAction(16));
    EXPECT_FALSE(game.bar->GetItemInHand());
    EXPECT_FALSE(keyBox->OnGamepadAction(2)) << "not an action of the box";
}

TEST(ItemBoxInput, TheBoxIsReadyForAGoodItemInHandWhileItHoldsNoGoodOne) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    EXPECT_FALSE(keyBox->IsItemBoxReady()) << "nothing in hand";
    auto gold = game.Item("Key_Gold");
    ASSERT_TRUE(game.bar->AddItem(gold));
    game.bar->TakeItemFromBar(gold, zk::CInventory::kCursorMouseDrag);
    EXPECT_TRUE(keyBox->IsItemBoxReady());
    EXPECT_TRUE(keyBox->IsSpecialTarget());
    game.bar->DropItemInHand(true, false);
    auto key = game.Item("Key");
    ASSERT_TRUE(game.bar->AddItem(key));
    game.bar->TakeItemFromBar(key, zk::CInventory::kCursorMouseDrag);
    EXPECT_FALSE(keyBox->IsItemBoxReady()) << "a fitting item that is not the good one";
}

// --- Options of the box ---

TEST(ItemBoxOptions, WithFixDoubleInsertAnInsertionFromTheBoxsOwnEventsFiresNothing) {
    IboxGame game([](IboxMap& map) {
        zk::HierarchyObjectPtr box = map.Box("Box", {{"Item Pattern Name", "Key"}, {"Fix Double Insert", "1"}});
        map.Item("Key_First", false);
        zk::HierarchyObjectPtr second = map.Item("Key_Second", false);
        zk::HierarchyObjectPtr again = map.Add("CInsertItemToBox", "Item Inserted_again", {}, box);
        map.Link(again, "Item", second);
        map.Link(again, "ItemBox", box);
    });
    ASSERT_TRUE(game.Ready());
    projecttest::TriggerLog triggers;
    ASSERT_TRUE(triggers.Listen(game.Box("Box"), {"OnItemInserted"}));
    ASSERT_TRUE(game.Box("Box")->InsertItemToBox(game.Item("Key_First"), false));
    EXPECT_EQ(game.Notes(), IboxLines{"Box Item Inserted"}) << "the nested insertion stays silent";
    EXPECT_EQ(triggers.Heard(), IboxLines{"Box.OnItemInserted"});
    EXPECT_EQ(game.Box("Box")->GetInsertedItem(), game.Item("Key_Second"));
    EXPECT_EQ(game.Errors(), IboxLines{});
}

TEST(ItemBoxOptions, AutoMoveOnTopMovesTheBoxToTheFrontOfItsSiblings) {
    IboxGame game([](IboxMap& map) {
        map.Box("Box", {{"Item Pattern Name", "Key"}, {"Auto Move On Top", "1"}});
        map.Item("Key_Iron", false);
    });
    ASSERT_TRUE(game.Ready());
    auto box = game.Box("Box");
    zk::HierarchyObjectPtr parent = box->GetParent();
    ASSERT_TRUE(parent);
    ASSERT_NE(parent->GetChild(0), box->GetObjectSelf());
    ASSERT_TRUE(box->InsertItemToBox(game.Item("Key_Iron"), false));
    EXPECT_EQ(parent->GetChild(0), box->GetObjectSelf());
}

TEST(ItemBoxOptions, TheDisplayPanelTakesTheBoxColourTimesTheItemColour) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto iron = game.Item("Key_Iron");
    keyBox->SetColor(zk::color{0.5f, 1.0f, 1.0f, 1.0f});
    iron->SetColor(zk::color{1.0f, 0.5f, 1.0f, 0.5f});
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    EXPECT_EQ(keyBox->GetDisplayPanel()->GetColor(), (zk::color{0.5f, 0.5f, 1.0f, 0.5f}));
    keyBox->SetColor(zk::color{1.0f, 1.0f, 0.5f, 1.0f});
    keyBox->UpdateGfxColor();
    EXPECT_EQ(keyBox->GetDisplayPanel()->GetColor(), (zk::color{1.0f, 0.5f, 0.5f, 0.5f}));
}

// --- Fonts, registry, round trip ---

TEST(ItemBoxTexts, TheHintTextsUseBlackBarByContentAndTheMissingCommentFontIsLogged) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    for (const auto& [kind, font] :
         std::vector<std::pair<int, std::string>>{{0, "BlackBar_SE"}, {1, "BlackBar_CE"}, {2, "BlackBar_Extras"}}) {
        for (const char* field : {"Hint On Insert Item", "Hint text on switcher"}) {
            std::vector<std::string> fonts;
            std::string extra;
            EXPECT_TRUE(keyBox->GetTextFontName(field, kind, fonts, extra)) << field;
            EXPECT_EQ(fonts, IboxLines{font}) << field;
        }
    }
    std::vector<std::string> fonts;
    std::string extra;
    keyBox->GetTextFontName("Item Pattern Name", 0, fonts, extra);
    EXPECT_TRUE(std::find(fonts.begin(), fonts.end(), "BlackBar_SE") == fonts.end());
    std::string minor;
    if (!zk::CComment::GetMinorFontName(minor) || minor.empty()) {
        std::vector<std::pair<std::string, std::string>> texts;
        keyBox->GatherFontTexts(texts);
        EXPECT_EQ(game.Errors(),
                  IboxLines{"[GatherFontTexts] Unable to get font name for ItemBoxHint from CComment in " +
                            keyBox->GetPath() + "!"});
    }
}

TEST(ItemBoxRegistry, LoadedBoxesAreListedOnceAndTheListEmptiesAtShutDown) {
    IboxGame game(IboxStandardMap);
    ASSERT_TRUE(game.Ready());
    auto keyBox = game.Box("KeyBox");
    auto iron = game.Item("Key_Iron");
    const size_t listed = zk::CItemBox::GetRegistrySize();
    EXPECT_GE(listed, 2u);
    keyBox->OnLoad();
    EXPECT_EQ(zk::CItemBox::GetRegistrySize(), listed) << "a box is listed once";
    EXPECT_FALSE(zk::CItemBox::IsInsertedInActiveBox(iron));
    ASSERT_TRUE(keyBox->InsertItemToBox(iron, false));
    EXPECT_TRUE(zk::CItemBox::IsInsertedInActiveBox(iron));
    zk::CItemBox::ClearRegistry();
    EXPECT_EQ(zk::CItemBox::GetRegistrySize(), 0u);
    EXPECT_FALSE(game.Box("GemBox")->FindOtherBoxHoldingItem(iron)) << "an empty registry knows no holder";
}

TEST(ItemBoxLoading, EveryFieldComesBackFromTheMapFileAndTheTwinAndTheDisplayPanelIsMadeOnLoad) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "map file");
        IboxGame game(
            [](IboxMap& map) {
                zk::HierarchyObjectPtr box = map.Box("Box", {{"Item Pattern Name", "Key"},
                                                             {"Good Item Pattern Name", "Key_Gold"},
                                                             {"Hint On Insert Item", "HINT"},
                                                             {"Hint text on switcher", "TITLE"},
                                                             {"Auto Move On Top", "1"},
                                                             {"Insert Sound", "insert.wav"},
                                                             {"Take Sound", "take.wav"},
                                                             {"Swap Sound", "swap.wav"},
                                                             {"Fix Double Insert", "1"},
                                                             {"Force item drop", "1"}});
                zk::HierarchyObjectPtr gold = map.Item("Key_Gold", false);
                map.Link(box, "Default Item", gold);
                map.Link(box, "Inserted item", gold);
                map.LinkList(box, "Insertable Items", {gold});
            },
            nullptr, twin);
        ASSERT_TRUE(game.Ready());
        auto box = game.Box("Box");
        auto gold = game.Item("Key_Gold");
        EXPECT_EQ(box->m_ItemPattern, "Key");
        EXPECT_EQ(box->m_GoodItemPattern, "Key_Gold");
        EXPECT_EQ(box->m_HintOnInsert, "HINT");
        EXPECT_EQ(box->GetHintText(), "HINT");
        EXPECT_EQ(box->GetSwitcherHintText(), "TITLE");
        EXPECT_TRUE(box->m_AutoMoveOnTop);
        EXPECT_EQ((IboxLines{box->m_InsertSound, box->m_TakeSound, box->m_SwapSound}),
                  (IboxLines{"insert.wav", "take.wav", "swap.wav"}));
        EXPECT_TRUE(box->m_FixDoubleInsert);
        EXPECT_TRUE(box->m_ForceItemDrop);
        EXPECT_EQ(box->m_DefaultItem.lock(), gold);
        EXPECT_EQ(box->GetInsertedItem(), gold);
        ASSERT_EQ(box->m_InsertableItems.size(), 1u);
        EXPECT_EQ(box->m_InsertableItems[0].lock(), gold);
        EXPECT_EQ((std::vector<int32_t>{box->m_DefaultCursor, box->m_ItemCursor}), (std::vector<int32_t>{7, 2}));
        std::shared_ptr<zk::CPanel> panel = box->GetDisplayPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GetName(), zk::CItemBox::kDisplayPanelName);
        EXPECT_EQ((zk::vec2{panel->GetWidth(), panel->GetHeight()}), (zk::vec2{80.0f, 60.0f}));
        EXPECT_EQ(panel->GetPosition(), (zk::vec2{-40.0f, -30.0f}));
    }
}

TEST(ItemBoxDeclaration, TheFieldsKeepTheirOrderDefaultsAndDescriptions) {
    zk::ClassTypeInfoPtr type = zk::CItemBox::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    IboxLines own;
    for (const zk::FieldPtr& field : type->GetFields())
        if (field->GetOwnerRaw() == type.get()) own.push_back(field->GetFullName());
    EXPECT_EQ(own, (IboxLines{"Item Pattern Name",
                              "Good Item Pattern Name",
                              "Hint On Insert Item",
                              "Hint text on switcher",
                              "Auto Move On Top",
                              "Default Item",
                              "Insert Sound",
                              "Take Sound",
                              "Swap Sound",
                              "Events.Good Item Inserted",
                              "Events.Good Item Removed",
                              "Events.OnCloseUp",
                              "Events.Item Inserted",
                              "Events.Item Removed",
                              "Events.Unfit Item Clicked",
                              "Insertable Items",
                              "Cursors.Default",
                              "Cursors.Item",
                              "Inserted item",
                              "m_DisplayPanel",
                              "Events.Item Returned",
                              "Fix Double Insert",
                              "Force item drop"}));
    EXPECT_EQ(type->FindField("Cursors.Default")->GetDescription(), "Default cursor used by ItemBox");
    EXPECT_EQ(type->FindField("Cursors.Item")->GetDescription(), "Cursor used when there is item in ItemBox");
    EXPECT_EQ(type->FindField("Fix Double Insert")->GetDescription(),
              "Setting this flag to true will fix double 'InsertItem' issue in item box. ");
    EXPECT_EQ(type->FindField("Force item drop")->GetDescription(),
              "Active item wll alvays be dropped after end of ItemUse (switch) functionality.");
    for (const char* sound : {"Insert Sound", "Take Sound", "Swap Sound"})
        EXPECT_EQ(type->FindField(sound)->GetFileFilter(), "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)");
    zk::CItemBox fresh;
    EXPECT_EQ(fresh.m_DefaultCursor, 7);
    EXPECT_EQ(fresh.m_ItemCursor, 2);
    for (const char* method : {"InsertItem", "UseOnObject", "UseObject", "ItemReturnedToMap", "ItemFlightEnd"})
        EXPECT_TRUE(type->FindFunction(method, nullptr)) << method;
    EXPECT_TRUE(type->FindTriggerDef("OnItemInserted"));
}

}  // namespace
