// The inventory slots on a bar loaded from a real map file: the display
// panel made on entry, the repair of an item that forgot its slot, the item's
// icon, counter text, label image and composite indicator with their draw
// order, the counter layout from the bar's item label settings and the
// retired "Counter margin", putting, removing and swapping items, moving a
// slot between bars, and the gestures, hover and use the slot offers.

#include "Tests/Support/Game/InventoryLevel.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace projecttest {
namespace {

using zk::TestSupport::LogCapture;

constexpr char kSlotLabelTexture[] = "Inv/label.png";
constexpr char kSlotActiveIndicator[] = "Inv/active.png";
constexpr char kSlotInactiveIndicator[] = "Inv/inactive.png";

// Level1: the bar "Inventory" with three 64 × 64 slots (SlotA holds Key, a
// counted item that does not name its slot; SlotB is empty; SlotC holds the
// composite item Gear), a second bar "OtherBar", a plain panel "Outside" and
// the loose item Coin. With retiredMargin, SlotA's "Counter Offset" is
// stored as the retired "Counter margin" 5.
void LayOutSlotLevel(MapGameLayout& layout, bool indicatorTextures, bool retiredMargin) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto bar = map.Add<zk::CInventory>("Inventory", scene);
    bar->m_LabelBackgroundTexture = kSlotLabelTexture;
    if (indicatorTextures) {
        bar->m_ActiveIndicatorTexture = kSlotActiveIndicator;
        bar->m_InactiveIndicatorTexture = kSlotInactiveIndicator;
    }
    auto key = map.Add<zk::CItem>("Key", scene);
    key->m_Type = static_cast<int32_t>(zk::EItemType::Multiple);
    key->m_InstancesCollected = 3;
    key->m_IconImage = "Items/key.png";
    auto gear = map.Add<zk::CItem>("Gear", scene);
    gear->m_Type = static_cast<int32_t>(zk::EItemType::Composite);
    // A composite item without states is made an ordinary one as it loads.
    for (const char* stage : {"Loose gear", "Oiled gear"})
        map.Add<zk::CCompositeItemState>(std::string("Composite Item States_") + stage, gear)->m_StateName = stage;
    auto coin = map.Add<zk::CItem>("Coin", scene);
    coin->m_IconImage = "Items/coin.png";
    for (const char* name : {"SlotA", "SlotB", "SlotC"}) {
        auto slot = map.Add<zk::CInventorySlot>(name, bar);
        slot->SetWidth(64.0f);
        slot->SetHeight(64.0f);
    }
    auto slotA =
        zk::rtti_pointer_cast<zk::CInventorySlot>(zk::CHierarchyObject::From(bar->FindChild("SlotA"))->GetSelf());
    auto slotC =
        zk::rtti_pointer_cast<zk::CInventorySlot>(zk::CHierarchyObject::From(bar->FindChild("SlotC"))->GetSelf());
    slotA->m_Item = key;  // Key's "Owner Slot" stays empty: the slot repairs it
    slotA->m_CounterOffsetField = zk::vec2{7.0f, 9.0f};
    slotC->m_Item = gear;
    gear->SetOwnerSlot(slotC);
    map.Add<zk::CInventoryBase>("OtherBar", scene);
    map.Add<zk::CPanel>("Outside", scene);
    map.Save(layout.folder, "level1.morlmap");
    if (!retiredMargin) return;
    // Older files kept a single "Counter margin" where "Counter Offset" is.
    const std::string path = layout.folder + "/level1.morlmap";
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t start = text.find("<PROPERTY NAME=\"Counter Offset\"");
    ASSERT_NE(start, std::string::npos);
    const size_t end = text.find("</PROPERTY>", start);
    ASSERT_NE(end, std::string::npos);
    text.replace(start, end + 11 - start, "<PROPERTY NAME=\"Counter margin\">5</PROPERTY>");
    std::ofstream(path) << text;
}

class SlotBarGame {
public:
    explicit SlotBarGame(bool indicatorTextures = true, bool retiredMargin = false)
        : game([=](MapGameLayout& layout) { LayOutSlotLevel(layout, indicatorTextures, retiredMargin); }) {
        entered = static_cast<bool>(game.Enter("Level1"));
        bar = game.In<zk::CInventory>("Inventory");
        slotA = game.In<zk::CInventorySlot>("SlotA");
        slotB = game.In<zk::CInventorySlot>("SlotB");
        slotC = game.In<zk::CInventorySlot>("SlotC");
        key = game.In<zk::CItem>("Key");
        gear = game.In<zk::CItem>("Gear");
        coin = game.In<zk::CItem>("Coin");
        if (!Ready()) return;
        // The bar's item label and indicator settings are set again on the
        // live bar, so that what the slots show does not hang on the bar's
        // own field table; the slots then take them on a second entry.
        bar->m_LabelBackgroundTexture = kSlotLabelTexture;
        bar->m_ActiveIndicatorTexture = indicatorTextures ? kSlotActiveIndicator : "";
        bar->m_InactiveIndicatorTexture = indicatorTextures ? kSlotInactiveIndicator : "";
        for (const auto& slot : {slotA, slotB, slotC}) slot->EnterLocation();
    }
    bool Ready() const { return entered && bar && slotA && slotB && slotC && key && gear && coin; }

    LogCapture log;  // before the game: it hears the entry
    MapGame game;
    bool entered = false;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CInventorySlot> slotA, slotB, slotC;
    std::shared_ptr<zk::CItem> key, gear, coin;
};

std::shared_ptr<zk::CPanel> DisplayPanelChild(const std::shared_ptr<zk::CInventorySlot>& slot, int* count) {
    std::shared_ptr<zk::CPanel> found;
    *count = 0;
    for (zk::CHierarchyObject* object : slot->GetChildren()) {
        if (!object || object->GetName() != zk::CSlotBase::kDisplayPanelName) continue;
        ++*count;
        found = zk::rtti_pointer_cast<zk::CPanel>(object->GetSelf());
    }
    return found;
}

zk::vec2 SlotGfxTranslation(const zk::IGfxObject& gfx) {
    const zk::matrix4* transform = gfx.GetTransform();
    return transform ? zk::vec2{transform->m[12], transform->m[13]} : zk::vec2{-1.0f, -1.0f};
}

TEST(InventorySlotEntry, MakesItsDisplayPanelOnceAndRepairsAnItemThatForgotItsSlot) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    EXPECT_TRUE(play.log.Has('w', "Item Key not aware of being in inventory slot. Fixing."));
    EXPECT_EQ(play.log.Count("Item Key not aware of being in inventory slot. Fixing."), 1u);
    EXPECT_FALSE(play.log.Contains("Item Gear not aware")) << "Gear names its slot";
    EXPECT_EQ(play.key->GetOwnerSlot(), play.slotA);
    // The row is cloned from SlotA; the template and its clones hold no item.
    auto reference = zk::rtti_pointer_cast<zk::CInventorySlot>(play.bar->GetRefSlot());
    ASSERT_TRUE(reference);
    EXPECT_FALSE(reference->HasItem());
    size_t holding = 0;
    for (const std::shared_ptr<zk::CSlotBase>& slot : play.bar->GetSlots())
        if (auto inventorySlot = zk::rtti_pointer_cast<zk::CInventorySlot>(slot);
            inventorySlot && inventorySlot->HasItem())
            ++holding;
    EXPECT_EQ(play.bar->GetSlots().size(), 20u);
    EXPECT_EQ(holding, 2u) << "Key and Gear, each in its own slot";

    int count = 0;
    std::shared_ptr<zk::CPanel> panel = DisplayPanelChild(play.slotA, &count);
    ASSERT_TRUE(panel);
    EXPECT_EQ(play.slotA->GetDisplayPanel(), panel);
    EXPECT_TRUE(panel->IsNoInput());
    std::shared_ptr<zk::IProperty> blend = panel->GetPropertyByName("Alpha Blend Mode");
    ASSERT_TRUE(blend);
    uint32_t mode = 0;
    blend->GetUInt32(mode);
    EXPECT_EQ(mode, 1u);
    play.slotA->EnterLocation();
    EXPECT_EQ(DisplayPanelChild(play.slotA, &count), panel) << "a second entry keeps the first panel";
    EXPECT_EQ(count, 1);
}

TEST(InventorySlotEntry, TheDisplayTextureHidesOnAnEmptyNameAndShowsAgainCentred) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    std::shared_ptr<zk::CPanel> panel = play.slotB->GetDisplayPanel();
    ASSERT_TRUE(panel);
    play.slotB->SetDisplayTexture("");
    EXPECT_FALSE(panel->IsVisibleLocal());
    EXPECT_EQ(panel->GetTextureName(), "");
    play.slotB->SetDisplayTexture("Items/coin.png");
    EXPECT_TRUE(panel->IsVisibleLocal());
    EXPECT_EQ(panel->GetTextureName(), "Items/coin.png");
    EXPECT_EQ(panel->GetPosition(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel->GetPivot(), (zk::vec2{panel->GetWidth() / 2.0f, panel->GetHeight() / 2.0f}));
}

TEST(InventorySlotDisplay, TheItemsIconCounterAndLabelImageAreSetUpAndDrawnInOrder) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    play.game.Frames(2);
    std::shared_ptr<zk::CPanel> panel = play.slotA->GetDisplayPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetTextureName(), play.key->GetSlotIconImage());
    EXPECT_TRUE(panel->IsVisibleLocal()) << "Key is available in the bar";

    const std::shared_ptr<zk::IGfxText2D>& counter = play.slotA->GetCounterLabel();
    const std::shared_ptr<zk::IGfxImage2D>& label = play.slotA->GetCounterBackground();
    ASSERT_TRUE(counter && label);
    EXPECT_EQ(counter->GetText(), play.key->GetCounterText());
    EXPECT_EQ(counter->GetFontName(), play.bar->m_LabelFont);
    EXPECT_EQ(label->GetTextureName(), kSlotLabelTexture);
    EXPECT_EQ(counter->IsVisible(), play.key->IsCounterShown());
    EXPECT_EQ(label->IsVisible(), play.key->IsCounterShown());
    EXPECT_FALSE(play.slotB->GetCounterLabel()->IsVisible()) << "an empty slot shows no counter";
    EXPECT_EQ(play.slotB->GetCounterLabel()->GetText(), "1/1") << "a new slot's text until an item comes";

    // Above the slot's own images and its display panel: the label image,
    // then the counter, then (on the composite item's slot) the indicator.
    ASSERT_FALSE(panel->GetGfx().empty());
    EXPECT_GT(label->GetOrder(), panel->GetGfx().front()->GetOrder());
    EXPECT_GT(counter->GetOrder(), label->GetOrder());
    const std::shared_ptr<zk::IGfxImage2D>& indicator = play.slotC->GetCompositeIndicator();
    ASSERT_TRUE(indicator);
    EXPECT_GT(indicator->GetOrder(), play.slotC->GetCounterLabel()->GetOrder());
}

TEST(InventorySlotDisplay, TheCounterIsLaidOutFromTheBarsItemLabelSettings) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    struct LayoutCase {
        const char* name;
        zk::vec2 barOffset;
        zk::vec2 margin;
        bool alignLeft;
        zk::vec2 offset;  // the offset that applies
    };
    const LayoutCase cases[] = {
        {"bar offset (0, 0): the slot's own applies", {0, 0}, {0, 0}, false, {7, 9}},
        {"a bar offset overrides the slot's", {2, 3}, {0, 0}, false, {2, 3}},
        {"margins grow the label image", {0, 0}, {4, 1}, false, {7, 9}},
        {"aligned to the left", {2, 3}, {4, 1}, true, {2, 3}},
    };
    const std::shared_ptr<zk::IGfxText2D>& counter = play.slotA->GetCounterLabel();
    const std::shared_ptr<zk::IGfxImage2D>& label = play.slotA->GetCounterBackground();
    ASSERT_TRUE(counter && label);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        play.bar->m_LabelOffset = c.barOffset;
        play.bar->m_LabelMargin = c.margin;
        play.bar->m_AlignLabelToLeft = c.alignLeft;
        EXPECT_EQ(play.slotA->GetCounterOffset(), c.offset);
        EXPECT_EQ(play.slotA->GetLabelMargin(), c.margin);
        play.slotA->LayoutCounter();
        const float w = counter->GetTextWidth();
        const float h = counter->GetTextHeight();
        const float x0 = c.alignLeft ? 0.0f : 64.0f - w;
        EXPECT_EQ(SlotGfxTranslation(*counter), (zk::vec2{x0 - c.offset.x, 64.0f - h - c.offset.y}));
        EXPECT_FLOAT_EQ(label->GetWidth(), w + 2.0f * c.margin.x);
        EXPECT_FLOAT_EQ(label->GetHeight(), h + 2.0f * c.margin.y);
        EXPECT_EQ(SlotGfxTranslation(*label),
                  (zk::vec2{x0 - c.margin.x - c.offset.x, 64.0f - h - c.margin.y - c.offset.y}));
    }
}

TEST(InventorySlotDisplay, TheRetiredCounterMarginLoadsAsTheCounterOffset) {
    SlotBarGame play(true, true);
    ASSERT_TRUE(play.Ready());
    EXPECT_EQ(play.slotA->m_CounterOffsetField, (zk::vec2{5.0f, 0.0f}));
    EXPECT_EQ(play.slotB->m_CounterOffsetField, (zk::vec2{0.0f, 0.0f})) << "only the slot that stored it";
}

TEST(InventorySlotIndicator, ShowsForAnIncompleteCompositeItemAndGoesWhenItIsComplete) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    const std::shared_ptr<zk::IGfxImage2D>& indicator = play.slotC->GetCompositeIndicator();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->GetTextureName(),
              play.gear->IsActionIndicatorActive() ? kSlotActiveIndicator : kSlotInactiveIndicator);
    EXPECT_TRUE(indicator->IsVisible());
    EXPECT_FALSE(play.slotA->GetCompositeIndicator()) << "Key is no composite item";
    const size_t warned = play.log.Count(zk::CInventorySlot::kIndicatorTexturesMissing);
    play.slotC->UpdateCompItemIndicator();
    EXPECT_EQ(play.log.Count(zk::CInventorySlot::kIndicatorTexturesMissing), warned) << "both textures are set";
    EXPECT_EQ(play.slotC->GetCompositeIndicator(), indicator) << "the same image, refreshed";

    // Assembled: an ordinary item from now on, without its indicator.
    play.gear->m_IsComplete = true;
    play.gear->m_InstancesCollected = 1;
    play.slotC->UpdateCompItemIndicator();
    EXPECT_EQ(play.gear->GetType(), zk::EItemType::Normal);
    EXPECT_FALSE(play.slotC->GetCompositeIndicator());
}

TEST(InventorySlotIndicator, MissingTexturesAreWarnedAndTheIndicatorStillShows) {
    SlotBarGame play(false);
    ASSERT_TRUE(play.Ready());
    EXPECT_TRUE(play.log.Has('w', zk::CInventorySlot::kIndicatorTexturesMissing));
    struct TextureCase {
        const char* active;
        const char* inactive;
        size_t warnings;
    };
    const TextureCase cases[] = {{"", "", 1},
                                 {kSlotActiveIndicator, "", 1},
                                 {"", kSlotInactiveIndicator, 1},
                                 {kSlotActiveIndicator, kSlotInactiveIndicator, 0}};
    for (const TextureCase& c : cases) {
        SCOPED_TRACE(std::string(c.active) + " / " + c.inactive);
        play.bar->m_ActiveIndicatorTexture = c.active;
        play.bar->m_InactiveIndicatorTexture = c.inactive;
        const size_t before = play.log.Count(zk::CInventorySlot::kIndicatorTexturesMissing);
        play.slotC->UpdateCompItemIndicator();
        EXPECT_EQ(play.log.Count(zk::CInventorySlot::kIndicatorTexturesMissing), before + c.warnings);
    }
    play.bar->m_ActiveIndicatorTexture = "";
    play.bar->m_InactiveIndicatorTexture = "";
    play.slotC->UpdateCompItemIndicator();
    ASSERT_TRUE(play.slotC->GetCompositeIndicator());
    EXPECT_EQ(play.slotC->GetCompositeIndicator()->GetTextureName(), "");
}

TEST(InventorySlotItems, PutRefusesAnotherItemAndRemoveEmptiesTheSlot) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    EXPECT_FALSE(play.slotA->PutItem(play.coin)) << "the slot holds Key";
    EXPECT_TRUE(play.slotA->PutItem(play.key)) << "the same item is kept";
    EXPECT_EQ(play.slotA->GetSlotItem(), play.key);

    ASSERT_TRUE(play.slotB->PutItem(play.coin));
    EXPECT_EQ(play.coin->GetOwnerSlot(), play.slotB);
    EXPECT_EQ(play.coin->GetObjectState(), zk::EItemObjectState::InInventory);
    EXPECT_EQ(play.slotB->GetDisplayPanel()->GetTextureName(), play.coin->GetSlotIconImage());
    EXPECT_TRUE(play.slotB->HasItem());

    EXPECT_EQ(play.slotB->RemoveItem(false), play.coin);
    EXPECT_FALSE(play.slotB->HasItem());
    EXPECT_FALSE(play.coin->GetOwnerSlot());
    EXPECT_EQ(play.slotB->GetDisplayPanel()->GetTextureName(), "");
    EXPECT_FALSE(play.slotB->GetDisplayPanel()->IsVisibleLocal());
    EXPECT_FALSE(play.slotB->GetCounterLabel()->IsVisible());
    EXPECT_FALSE(play.slotB->RemoveItem(true)) << "nothing left to hand back";
}

TEST(InventorySlotItems, SwapItemsExchangesAndAlsoMovesIntoAnEmptySlot) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    EXPECT_FALSE(play.slotA->SwapItems(nullptr, nullptr));
    EXPECT_EQ(play.slotA->GetSlotItem(), play.key) << "no other slot: nothing moves";

    EXPECT_TRUE(play.slotA->SwapItems(play.slotA.get(), nullptr));
    EXPECT_EQ(play.slotA->GetSlotItem(), play.key) << "with itself: nothing moves";

    EXPECT_TRUE(play.slotA->SwapItems(play.slotB.get(), nullptr));
    EXPECT_FALSE(play.slotA->HasItem());
    EXPECT_EQ(play.slotB->GetSlotItem(), play.key);
    EXPECT_EQ(play.key->GetOwnerSlot(), play.slotB);
    EXPECT_EQ(play.slotB->GetDisplayPanel()->GetTextureName(), play.key->GetSlotIconImage());
    EXPECT_EQ(play.slotA->GetDisplayPanel()->GetTextureName(), "");

    EXPECT_TRUE(play.slotB->SwapItems(play.slotC.get(), nullptr));
    EXPECT_EQ(play.slotB->GetSlotItem(), play.gear);
    EXPECT_EQ(play.slotC->GetSlotItem(), play.key);
    EXPECT_EQ(play.gear->GetOwnerSlot(), play.slotB);
    EXPECT_EQ(play.key->GetOwnerSlot(), play.slotC);

    EXPECT_EQ(play.slotB->RemoveItem(false), play.gear);
    EXPECT_TRUE(play.slotA->SwapItems(play.slotB.get(), nullptr));
    EXPECT_FALSE(play.slotA->HasItem()) << "two empty slots: nothing happens";
    EXPECT_FALSE(play.slotB->HasItem());
}

TEST(InventorySlotBars, ASlotMovedBetweenBarsLeavesOneListAndJoinsTheOther) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    auto other = play.game.In<zk::CInventoryBase>("OtherBar");
    auto outside = play.game.In<zk::CPanel>("Outside");
    ASSERT_TRUE(other && outside);
    auto listed = [](const std::shared_ptr<zk::CInventoryBase>& bar, const std::shared_ptr<zk::CSlotBase>& slot) {
        for (const std::shared_ptr<zk::CSlotBase>& s : bar->GetSlots())
            if (s == slot) return true;
        return false;
    };
    EXPECT_TRUE(listed(play.bar, play.slotB));
    EXPECT_EQ(play.slotB->GetInventory(), play.bar);

    ASSERT_TRUE(play.slotB->MoveTo(other->GetObjectSelf()));
    EXPECT_FALSE(listed(play.bar, play.slotB));
    EXPECT_TRUE(listed(other, play.slotB));
    EXPECT_EQ(play.slotB->GetOwningBar(), other);
    EXPECT_FALSE(play.slotB->GetInventory()) << "the other bar is not the game's inventory";

    ASSERT_TRUE(play.slotA->MoveTo(outside->GetObjectSelf()));
    EXPECT_FALSE(listed(play.bar, play.slotA));
    EXPECT_FALSE(play.slotA->GetOwningBar());
    play.bar->SetOpenFlag(true);
    std::set<int> kinds;
    play.slotA->GetExpectedGestures(kinds);
    EXPECT_TRUE(kinds.empty()) << "outside any bar a slot offers no gesture";
}

TEST(InventorySlotInput, TheGesturesFollowTheBarAndWhetherTheItemIsTakeable) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    struct GestureCase {
        const char* name;
        std::shared_ptr<zk::CInventorySlot> slot;
        bool open;
        bool locked;
        std::set<int> kinds;
        bool grabsOnPress;
    };
    const GestureCase cases[] = {
        {"closed bar", play.slotA, false, false, {}, true},
        {"locked bar", play.slotA, true, true, {}, true},
        {"takeable item: drag and grab", play.slotA, true, false, {1, 2}, true},
        {"empty slot: tap", play.slotB, true, false, {0}, false},
        {"incomplete composite item: tap", play.slotC, true, false, {0}, false},
    };
    const std::shared_ptr<zk::CHierarchyObject> locker = play.coin;
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        play.bar->SetOpenFlag(c.open);
        if (c.locked)
            play.bar->LockInventory(locker);
        else
            play.bar->UnlockInventory(locker);
        std::set<int> kinds;
        c.slot->GetExpectedGestures(kinds);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(c.slot->GrabsOnPress(), c.grabsOnPress);
    }
    // A moving slot takes no input and offers only a tap.
    play.bar->SetOpenFlag(true);
    ASSERT_TRUE(play.slotA->MoveTo(zk::vec2{-100.0f, 0.0f}, 10.0f, true));
    EXPECT_FALSE(play.slotA->IsItemTakeable());
    std::set<int> kinds;
    play.slotA->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{0}));
    play.game.Frames(1);
    EXPECT_FALSE(play.slotA->IsEnabled()) << "disabled while it moves";
}

TEST(InventorySlotInput, HoverShowsTheHandOnlyOverATakeableItemWithNothingInHand) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    play.bar->SetOpenFlag(true);
    play.slotA->MouseEnter(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(11).Name, "Hand");
    play.slotA->MouseLeave(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(11).Name, "");

    play.bar->TakeItemFromBar(play.key, zk::CInventory::kCursorMouseDrag);
    ASSERT_EQ(play.bar->GetItemInHand(), play.key);
    play.slotA->MouseEnter(nullptr, zk::vec2{});
    EXPECT_EQ(cursor->GetCursor(11).Name, "") << "an item in hand: no hand cursor";
    play.slotA->MouseLeave(nullptr, zk::vec2{});
}

TEST(InventorySlotInput, UseTakesTheItemAndSelectionMovesTheCounterUp) {
    SlotBarGame play;
    ASSERT_TRUE(play.Ready());
    play.slotB->UseObject(true);
    EXPECT_FALSE(play.bar->GetItemInHand()) << "an empty slot gives nothing";
    play.slotA->UseObject(true);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    play.slotC->UseObject(true);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key) << "the hand is taken";

    // The item in hand used on an empty slot goes back into the bar.
    play.slotB->UseOnObject(play.key);
    EXPECT_FALSE(play.bar->GetItemInHand());
    play.slotB->UseOnObject(nullptr);

    play.slotA->Select();
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    EXPECT_EQ(play.bar->GetItemCursorState(), 4);
    EXPECT_EQ(play.slotA->GetCounterLabel()->GetRenderGroup(), 13u);
    EXPECT_EQ(play.slotA->GetCounterBackground()->GetRenderGroup(), 13u);
    play.slotA->ResetSlotView();
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.slotA->GetCounterLabel()->GetRenderGroup(), 7u);
    EXPECT_EQ(play.slotA->GetCounterBackground()->GetRenderGroup(), 7u);
}

}  // namespace
}  // namespace projecttest
