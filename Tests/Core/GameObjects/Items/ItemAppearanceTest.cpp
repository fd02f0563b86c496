// Item looks on real map files through the real project: the definition's
// default look and the looks of its presets (found by kind, the first
// preset of a kind deciding, built once as hidden templates with their hint
// targets), the simple look's image (texture, size, visibility, the
// highlighter), the copies item widgets show, the looks' owner size, hit
// masks and events, and the classes' declarations.

#include "Tests/Core/GameObjects/Items/LookWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace looktest {
namespace {

using zk::CItemAppearancePreset;
using zk::CItemV2Appearance;
using zk::CItemV2Def;
using zk::CItemV2SimpleAppearance;
using zk::vec2;

constexpr const char* kLookName = "__DefAppearance";
constexpr const char* kHintName = "__HINT_TARGET";

// A point or size, written so that it fits in an assertion's arguments.
vec2 LookXY(float x, float y) { return vec2{x, y}; }

// The children of the object whose names begin with the prefix.
int LookChildrenNamed(const zk::CHierarchyObject& parent, const std::string& prefix) {
    int count = 0;
    for (const zk::CHierarchyObject* child : parent.GetChildren())
        if (child->GetName().rfind(prefix, 0) == 0) ++count;
    return count;
}

std::string LookGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

std::shared_ptr<CItemV2SimpleAppearance> LookAsSimple(const std::shared_ptr<CItemV2Appearance>& look) {
    return zk::rtti_pointer_cast<CItemV2SimpleAppearance>(look);
}

// The image's size.
vec2 LookImageSize(const CItemV2SimpleAppearance& look) {
    return look.GetImage() ? vec2{look.GetImage()->GetWidth(), look.GetImage()->GetHeight()} : vec2{-1.0f, -1.0f};
}

// A look the definition built: a hidden, input-less template under it with
// the texture, sized to it, pivot in its centre.
void ExpectBuiltLook(const std::shared_ptr<CItemV2Appearance>& look, const CItemV2Def& definition,
                     const std::string& texture, const vec2& size) {
    std::shared_ptr<CItemV2SimpleAppearance> simple = LookAsSimple(look);
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->GetName().rfind(kLookName, 0), 0u) << simple->GetName();
    EXPECT_EQ(simple->GetParentRaw(), &definition);
    EXPECT_EQ(simple->GetTextureName(), texture);
    ASSERT_TRUE(simple->GetImage());
    EXPECT_EQ(simple->GetImage()->GetTextureName(), texture);
    EXPECT_FALSE(simple->GetImage()->IsVisible());
    EXPECT_EQ(LookXY(simple->GetWidth(), simple->GetHeight()), size);
    EXPECT_EQ(LookImageSize(*simple), size);
    EXPECT_FALSE(simple->IsVisible());
    EXPECT_TRUE(simple->IsNoInput());
    EXPECT_TRUE(simple->IsPivotInCenter());
    // Built with the defaults: no owner size of its own.
    EXPECT_FALSE(simple->OverridesOwnerSize());
    EXPECT_EQ(simple->GetOwnerSize(), zk::ItemOwnerSize(64, 64));
}

// The 2 x 2 hint target centred on the offset, the look's child.
void ExpectHintTargetAt(CItemV2Appearance& look, const vec2& offset) {
    std::shared_ptr<zk::CHierarchyObject2D> target = look.GetHintTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetName(), kHintName);
    EXPECT_EQ(target->GetParentRaw(), &look);
    EXPECT_EQ(target->GetClassTypeInfo(), zk::CHierarchyObject2D::GetStaticTypeInfo());
    EXPECT_TRUE(target->IsPivotInCenter());
    EXPECT_EQ(target->GetWidth(), 2.0f);
    EXPECT_EQ(target->GetHeight(), 2.0f);
    EXPECT_EQ(target->GetPosition(), offset);
    EXPECT_EQ(LookChildrenNamed(look, kHintName), 1);
    EXPECT_EQ(ZarnelTest::FieldText(look, "Hint Target"), LookGuidText(*target));
}

// The designer's look "Designed" under the parent: green, 24 x 12.
std::shared_ptr<CItemV2SimpleAppearance> AddDesignedLook(LookMap& map, const zk::HierarchyObjectPtr& parent) {
    auto designed = map.Add<CItemV2SimpleAppearance>("Designed", parent);
    if (!designed) return designed;
    ZarnelTest::SetField(*designed, "Texture Name", kGreenPicture);
    designed->SetWidth(24.0f);
    designed->SetHeight(12.0f);
    return designed;
}

TEST(LookPresets, EachKindFindsItsPresetOrFallsBack) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        auto designed = AddDesignedLook(map, def->GetObjectSelf());
        map.Refer(*map.Preset(def, "One", 1, ""), "Appearance", *designed);
        map.Preset(def, "Two", 2, kBluePicture);
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    auto designed = game.Find<CItemV2SimpleAppearance>("Designed");
    ASSERT_TRUE(def && designed);
    enum class Want { Designed, BuiltBlue, Default, Nothing };
    struct Row {
        int32_t kind;
        bool fallBack;
        Want want;
    };
    const Row rows[] = {{1, false, Want::Designed}, {2, false, Want::BuiltBlue}, {3, false, Want::Nothing},
                        {3, true, Want::Default},   {0, false, Want::Nothing},   {0, true, Want::Default},
                        {-3, false, Want::Nothing}, {-3, true, Want::Default},   {99, false, Want::Nothing},
                        {99, true, Want::Default},  {2, true, Want::BuiltBlue},  {1, true, Want::Designed}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << (row.fallBack ? " with" : " without") << " fallback");
        std::shared_ptr<CItemV2Appearance> look = def->GetAppearance(row.kind, row.fallBack);
        switch (row.want) {
            case Want::Designed:
                EXPECT_EQ(look, designed);
                break;
            case Want::BuiltBlue:
                ExpectBuiltLook(look, *def, kBluePicture, {30.0f, 50.0f});
                break;
            case Want::Default:
                EXPECT_EQ(look, def->GetDefaultAppearance());
                ExpectBuiltLook(look, *def, kRedPicture, {40.0f, 20.0f});
                break;
            case Want::Nothing:
                EXPECT_FALSE(look);
                break;
        }
    }
    // One built look for kind 2 and one default look, each made once.
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 2);
}

TEST(LookPresets, WithoutPresetsEveryKindTakesTheDefaultLookOrNothing) {
    LookGame game([](LookMap& map) { map.Definition("Def", kRedPicture); });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    ASSERT_TRUE(def);
    std::shared_ptr<CItemV2Appearance> first = def->GetAppearance(4, true);
    ExpectBuiltLook(first, *def, kRedPicture, {40.0f, 20.0f});
    for (int32_t kind : {-3, 0, 1, 2, 3, 4, 99}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(def->GetAppearance(kind, true), first);
        EXPECT_FALSE(def->GetAppearance(kind, false));
    }
    EXPECT_EQ(def->GetDefaultAppearance(), first);
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 1);
}

TEST(LookPresets, OnlyTheFirstPresetOfAKindIsConsulted) {
    // Whichever of the two presets of kind 2 comes first decides, whether it
    // names a look or not.
    for (bool firstNamesALook : {false, true}) {
        SCOPED_TRACE(firstNamesALook ? "the first names a look" : "the first names none");
        LookGame game([firstNamesALook](LookMap& map) {
            auto def = map.Definition("Def", kRedPicture);
            auto designed = AddDesignedLook(map, map.scene);
            auto first = map.Preset(def, "First", 2, firstNamesALook ? "" : kGreenPicture);
            auto second = map.Preset(def, "Second", 2, firstNamesALook ? kGreenPicture : "");
            map.Refer(firstNamesALook ? *first : *second, "Appearance", *designed);
        });
        ASSERT_TRUE(game.entered);
        auto def = game.Find<CItemV2Def>("Def");
        auto designed = game.Find<CItemV2SimpleAppearance>("Designed");
        auto first = game.Find<CItemAppearancePreset>("Appearances_First");
        auto second = game.Find<CItemAppearancePreset>("Appearances_Second");
        ASSERT_TRUE(def && designed && first && second);
        std::shared_ptr<CItemV2Appearance> look = def->GetAppearance(2, false);
        if (firstNamesALook) {
            EXPECT_EQ(look, designed);
            EXPECT_EQ(LookChildrenNamed(*def, kLookName), 0);
            EXPECT_FALSE(second->GetAppearance());
        } else {
            ExpectBuiltLook(look, *def, kGreenPicture, {16.0f, 16.0f});
            EXPECT_EQ(first->GetAppearance(), look);
            EXPECT_EQ(second->GetAppearance(), designed);
        }
        EXPECT_EQ(def->GetAppearance(2, true), look);
    }
}

TEST(LookBuilt, APresetsLookIsMadeOnceAsAHiddenTemplateWithItsHintTarget) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        auto preset = map.Preset(def, "Slot", 2, kBluePicture);
        ZarnelTest::SetField(*preset, "Hint Offset", "5:-3");
        ZarnelTest::SetField(*preset, "Hotspot Offset", "7:8");
        ZarnelTest::SetField(*preset, "Hitmap Name", "mask.png");
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    auto preset = game.Find<CItemAppearancePreset>("Appearances_Slot");
    ASSERT_TRUE(def && preset);
    EXPECT_FALSE(preset->GetAppearance());
    std::shared_ptr<CItemV2Appearance> look = def->GetAppearance(2, false);
    ExpectBuiltLook(look, *def, kBluePicture, {30.0f, 50.0f});
    ASSERT_TRUE(look);
    EXPECT_EQ(look->GetHintOffset(), LookXY(5.0f, -3.0f));
    EXPECT_EQ(look->GetHotspotOffset(), LookXY(7.0f, 8.0f));
    EXPECT_EQ(look->GetHitmapFile(), "mask.png");
    ExpectHintTargetAt(*look, {5.0f, -3.0f});
    // The preset keeps the look, as stored data would.
    EXPECT_EQ(ZarnelTest::FieldText(*preset, "Appearance"), LookGuidText(*look));
    EXPECT_EQ(preset->GetAppearance(), look);
    // Asked again: the same object, nothing new made.
    EXPECT_EQ(def->GetAppearance(2, false), look);
    EXPECT_EQ(def->GetAppearance(2, true), look);
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 1);
    EXPECT_EQ(LookChildrenNamed(*look, kHintName), 1);
    // The default look is another one.
    EXPECT_NE(def->GetDefaultAppearance(), look);
}

TEST(LookDefault, IsMadeOnceAndLaterEditsOfTheDefinitionDoNotReachIt) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        ZarnelTest::SetField(*def, "Default Hint Offset", "4:6");
        ZarnelTest::SetField(*def, "Default Hotspot Offset", "1:2");
        ZarnelTest::SetField(*def, "Default Hitmap Name", "mask.png");
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    ASSERT_TRUE(def);
    std::shared_ptr<CItemV2Appearance> look = def->GetDefaultAppearance();
    ExpectBuiltLook(look, *def, kRedPicture, {40.0f, 20.0f});
    ASSERT_TRUE(look);
    EXPECT_EQ(look->GetHotspotOffset(), LookXY(1.0f, 2.0f));
    EXPECT_EQ(look->GetHitmapFile(), "mask.png");
    ExpectHintTargetAt(*look, {4.0f, 6.0f});
    EXPECT_EQ(ZarnelTest::FieldText(*def, "Default Appearance"), LookGuidText(*look));

    ZarnelTest::EditField(*def, "Default Texture Name", kBluePicture);
    ZarnelTest::EditField(*def, "Default Hint Offset", "9:9");
    ZarnelTest::EditField(*def, "Default Hotspot Offset", "3:3");
    EXPECT_EQ(def->GetDefaultAppearance(), look);
    EXPECT_EQ(def->GetAppearance(0, true), look);
    ExpectBuiltLook(look, *def, kRedPicture, {40.0f, 20.0f});
    EXPECT_EQ(look->GetHotspotOffset(), LookXY(1.0f, 2.0f));
    ExpectHintTargetAt(*look, {4.0f, 6.0f});
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 1);
}

TEST(LookDefault, ADesignersDefaultLookIsUsedAsItIs) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        auto designed = AddDesignedLook(map, map.scene);
        ZarnelTest::SetField(*designed, "Hint Offset", "3:3");
        map.Refer(*def, "Default Appearance", *designed);
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    auto designed = game.Find<CItemV2SimpleAppearance>("Designed");
    ASSERT_TRUE(def && designed);
    EXPECT_EQ(def->GetDefaultAppearance(), designed);
    EXPECT_EQ(def->GetAppearance(1, true), designed);
    // Unchanged: still shown, still its own size, no hint target made.
    EXPECT_TRUE(designed->IsVisible());
    EXPECT_FALSE(designed->IsNoInput());
    EXPECT_EQ(LookXY(designed->GetWidth(), designed->GetHeight()), LookXY(24.0f, 12.0f));
    EXPECT_EQ(LookChildrenNamed(*designed, kHintName), 0);
    EXPECT_FALSE(designed->GetHintTarget());
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 0);
}

TEST(LookDefault, AGoneDefaultLookIsMadeAgainFromTheCurrentFields) {
    LookGame game([](LookMap& map) { map.Definition("Def", kRedPicture); });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    ASSERT_TRUE(def);
    std::shared_ptr<CItemV2Appearance> first = def->GetDefaultAppearance();
    ASSERT_TRUE(first);
    const std::string firstGuid = LookGuidText(*first);
    ZarnelTest::EditField(*def, "Default Texture Name", kBluePicture);
    def->GetHierarchyRaw()->DestroyObject(first->GetObjectSelf());
    first.reset();
    EXPECT_EQ(LookChildrenNamed(*def, kLookName), 0);

    std::shared_ptr<CItemV2Appearance> second = def->GetDefaultAppearance();
    ExpectBuiltLook(second, *def, kBluePicture, {30.0f, 50.0f});
    ASSERT_TRUE(second);
    EXPECT_NE(LookGuidText(*second), firstGuid);
    EXPECT_EQ(ZarnelTest::FieldText(*def, "Default Appearance"), LookGuidText(*second));
}

TEST(LookDefault, ADefinitionOutsideAHierarchyMakesNoLookAndClearsItsReference) {
    LookGame game([](LookMap&) {});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CRttiClass> made;
    zk::MORL_GUID id;
    id.data1 = 0x10C0FFEEu;
    CItemV2Def::GetStaticTypeInfo()->CreateInstance(made, id, "Loose");
    auto loose = std::static_pointer_cast<CItemV2Def>(made);
    ASSERT_TRUE(loose);
    const std::string empty = ZarnelTest::FieldText(*loose, "Default Appearance");
    // A reference to an object that is no look resolves to nothing.
    auto scene = game.Find<zk::CHierarchyObject>("LookLevel");
    ASSERT_TRUE(scene);
    ZarnelTest::SetField(*loose, "Default Texture Name", kRedPicture);
    ZarnelTest::SetField(*loose, "Default Appearance", LookGuidText(*scene));
    ASSERT_NE(ZarnelTest::FieldText(*loose, "Default Appearance"), empty);
    EXPECT_FALSE(loose->GetDefaultAppearance());
    EXPECT_EQ(ZarnelTest::FieldText(*loose, "Default Appearance"), empty);
    EXPECT_FALSE(loose->GetAppearance(0, true));
    EXPECT_FALSE(loose->GetAppearance(0, false));
}

TEST(LookHintTarget, ANamedLookGetsOneHintTargetThatLaterOffsetsDoNotMove) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        auto designed = AddDesignedLook(map, map.scene);
        ZarnelTest::SetField(*designed, "Hint Offset", "3:4");
        map.Refer(*map.Preset(def, "Owner", 1, ""), "Appearance", *designed);
        // A look whose hint target the designer named keeps it.
        auto marked = map.Add<CItemV2SimpleAppearance>("Marked");
        auto marker = map.Add<zk::CHierarchyObject2D>("Marker", marked);
        map.Refer(*marked, "Hint Target", *marker);
        map.Refer(*map.Preset(def, "Slot", 2, ""), "Appearance", *marked);
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    auto designed = game.Find<CItemV2SimpleAppearance>("Designed");
    auto marked = game.Find<CItemV2SimpleAppearance>("Marked");
    auto marker = game.Find<zk::CHierarchyObject2D>("Marker");
    ASSERT_TRUE(def && designed && marked && marker);
    EXPECT_FALSE(designed->GetHintTarget());

    ASSERT_EQ(def->GetAppearance(1, false), designed);
    ExpectHintTargetAt(*designed, {3.0f, 4.0f});
    designed->SetHintOffset({9.0f, 9.0f});
    ASSERT_EQ(def->GetAppearance(1, false), designed);
    ExpectHintTargetAt(*designed, {3.0f, 4.0f});
    EXPECT_EQ(designed->GetHintOffset(), LookXY(9.0f, 9.0f));

    ASSERT_EQ(def->GetAppearance(2, false), marked);
    EXPECT_EQ(marked->GetHintTarget(), marker);
    EXPECT_EQ(LookChildrenNamed(*marked, kHintName), 0);
}

TEST(LookImage, ALoadedLookShowsItsTextureAtItsSizeWhenVisible) {
    LookGame game([](LookMap& map) {
        for (const char* name : {"Shown", "Hidden"}) {
            auto look =
                projecttest::AddPlaced<CItemV2SimpleAppearance>(map.file, name, map.scene, {200, 200}, {64, 32});
            ZarnelTest::SetField(*look, "Texture Name", kGreenPicture);
            if (std::string(name) == "Hidden") ZarnelTest::SetField(*look, "Visible", "false");
        }
    });
    ASSERT_TRUE(game.entered);
    for (const char* name : {"Shown", "Hidden"}) {
        SCOPED_TRACE(name);
        auto look = game.Find<CItemV2SimpleAppearance>(name);
        ASSERT_TRUE(look);
        ASSERT_TRUE(look->GetImage());
        EXPECT_EQ(look->GetImage()->GetTextureName(), kGreenPicture);
        EXPECT_EQ(LookImageSize(*look), LookXY(64.0f, 32.0f));
        EXPECT_EQ(look->GetImage()->GetAlphaMode(), 1);
        EXPECT_EQ(look->GetImage()->IsVisible(), std::string(name) == "Shown");
        EXPECT_FALSE(look->IsHighlighted());
    }
}

TEST(LookImage, EditingTheSizeResizesTheImage) {
    LookGame game([](LookMap& map) { map.Preset(map.Definition("Def", kRedPicture), "Slot", 2, kBluePicture); });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    ASSERT_TRUE(def);
    std::shared_ptr<CItemV2SimpleAppearance> look = LookAsSimple(def->GetAppearance(2, false));
    ASSERT_TRUE(look);
    ASSERT_EQ(LookImageSize(*look), LookXY(30.0f, 50.0f));
    ZarnelTest::EditField(*look, "Width", "80");
    EXPECT_EQ(LookImageSize(*look), LookXY(80.0f, 50.0f));
    look->SetHeight(10.0f);
    EXPECT_EQ(LookImageSize(*look), LookXY(80.0f, 10.0f));
    // Other fields leave the image's size alone.
    ZarnelTest::EditField(*look, "Hint Offset", "1:1");
    EXPECT_EQ(LookImageSize(*look), LookXY(80.0f, 10.0f));
    // FitToImage takes the texture's size back.
    look->FitToImage();
    EXPECT_EQ(LookXY(look->GetWidth(), look->GetHeight()), LookXY(30.0f, 50.0f));
    EXPECT_EQ(LookImageSize(*look), LookXY(30.0f, 50.0f));
    // A look without texture fits to nothing.
    look->SetTextureName("");
    EXPECT_EQ(look->GetImage()->GetTextureName(), "");
    look->FitToImage();
    EXPECT_EQ(LookXY(look->GetWidth(), look->GetHeight()), LookXY(0.0f, 0.0f));
}

TEST(LookImage, TheHighlighterHidesTheImageUntilItHasEnded) {
    LookGame game([](LookMap& map) {
        auto look = projecttest::AddPlaced<CItemV2SimpleAppearance>(map.file, "Shown", map.scene, {200, 200}, {64, 32});
        ZarnelTest::SetField(*look, "Texture Name", kGreenPicture);
    });
    ASSERT_TRUE(game.entered);
    auto look = game.Find<CItemV2SimpleAppearance>("Shown");
    ASSERT_TRUE(look && look->GetImage());
    ASSERT_TRUE(look->GetImage()->IsVisible());

    look->StartHighlighter(true);
    EXPECT_TRUE(look->HasHighlighter());
    EXPECT_TRUE(look->IsHighlighted());
    EXPECT_TRUE(look->IsVisible());
    EXPECT_FALSE(look->GetImage()->IsVisible());
    // Showing the widget again does not bring the image back.
    look->SetVisible(false);
    look->SetVisible(true);
    EXPECT_FALSE(look->GetImage()->IsVisible());
    game.Frames(3);
    EXPECT_FALSE(look->GetImage()->IsVisible());

    // Ended gradually: hidden until the highlighter has shrunk back.
    look->EndHighlighter(false);
    EXPECT_FALSE(look->GetImage()->IsVisible());
    game.Frames(20);
    EXPECT_FALSE(look->HasHighlighter());
    EXPECT_FALSE(look->IsHighlighted());
    EXPECT_TRUE(look->GetImage()->IsVisible());

    // Ended at once.
    look->StartHighlighter(false);
    EXPECT_FALSE(look->GetImage()->IsVisible());
    look->EndHighlighter(true);
    EXPECT_FALSE(look->IsHighlighted());
    EXPECT_TRUE(look->GetImage()->IsVisible());
    // A hidden widget keeps its image hidden after its highlighter.
    look->StartHighlighter(true);
    look->SetVisible(false);
    look->EndHighlighter(true);
    EXPECT_FALSE(look->GetImage()->IsVisible());
}

TEST(LookCopies, TheCopyAWidgetShowsCarriesItsOwnHintTargetAndEvents) {
    LookGame game([](LookMap& map) {
        auto def = map.Definition("Def", kRedPicture);
        auto preset = map.Preset(def, "Slot", 2, kBluePicture);
        ZarnelTest::SetField(*preset, "Hint Offset", "5:-3");
        projecttest::AddPlaced<zk::CWidget>(map.file, "Holder", map.scene, {300, 300}, {100, 100});
        auto designed = AddDesignedLook(map, map.scene);
        projecttest::AddLogNote(map.file, "OnMouseEnter_Note", designed, "Pointer entered");
        projecttest::AddLogNote(map.file, "OnMouseLeave_Note", designed, "Pointer left");
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    auto holder = game.Find<zk::CWidget>("Holder");
    auto designed = game.Find<CItemV2SimpleAppearance>("Designed");
    ASSERT_TRUE(def && holder && designed);
    std::shared_ptr<CItemV2Appearance> look = def->GetAppearance(2, false);
    ASSERT_TRUE(look);

    auto copy = zk::CloneObject<CItemV2SimpleAppearance>(look, holder);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParentRaw(), holder.get());
    EXPECT_EQ(copy->GetTextureName(), kBluePicture);
    ASSERT_TRUE(copy->GetImage());
    EXPECT_EQ(copy->GetImage()->GetTextureName(), kBluePicture);
    EXPECT_EQ(LookImageSize(*copy), LookXY(30.0f, 50.0f));
    ExpectHintTargetAt(*copy, {5.0f, -3.0f});
    EXPECT_NE(copy->GetHintTarget(), look->GetHintTarget());
    EXPECT_EQ(look->GetHintTarget()->GetParentRaw(), look.get());
    // A hidden template's copy shows once told to.
    EXPECT_FALSE(copy->GetImage()->IsVisible());
    copy->SetVisible(true);
    EXPECT_TRUE(copy->GetImage()->IsVisible());

    // The item widget fires the shown copy's events by name.
    zk::TestSupport::LogCapture log;
    auto designedCopy = zk::CloneObject<CItemV2SimpleAppearance>(designed, holder);
    ASSERT_TRUE(designedCopy);
    EXPECT_TRUE(designedCopy->FireActions("OnMouseEnter"));
    EXPECT_TRUE(log.Has('m', "Pointer entered"));
    EXPECT_FALSE(log.Has('m', "Pointer left"));
    EXPECT_TRUE(designedCopy->FireActions("OnMouseLeave"));
    EXPECT_TRUE(log.Has('m', "Pointer left"));
    EXPECT_FALSE(copy->FireActions("OnMouseEnter"));
}

TEST(LookOwnerSize, ALooksOwnOverrideIsReadFromItsFields) {
    LookGame game([](LookMap& map) {
        auto big = map.Add<CItemV2SimpleAppearance>("Big");
        ZarnelTest::SetField(*big, "Override Owner Size.Enable", "true");
        ZarnelTest::SetField(*big, "Override Owner Size.Width", "120");
        ZarnelTest::SetField(*big, "Override Owner Size.Height", "90");
        map.Add<CItemV2SimpleAppearance>("Plain");
    });
    ASSERT_TRUE(game.entered);
    auto big = game.Find<CItemV2SimpleAppearance>("Big");
    auto plain = game.Find<CItemV2SimpleAppearance>("Plain");
    ASSERT_TRUE(big && plain);
    EXPECT_TRUE(big->OverridesOwnerSize());
    EXPECT_EQ(big->GetOwnerSize(), zk::ItemOwnerSize(120, 90));
    EXPECT_FALSE(plain->OverridesOwnerSize());
    EXPECT_EQ(plain->GetOwnerSize(), zk::ItemOwnerSize(64, 64));
}

TEST(LookOwnerSize, ALookWithItsOwnOverrideSizesTheOwnerWhateverTheDefinitionSays) {
    for (bool definitionOverrides : {false, true}) {
        SCOPED_TRACE(definitionOverrides ? "the definition overrides too" : "the definition does not override");
        LookGame game([definitionOverrides](LookMap& map) {
            auto def = map.Definition("Def", kRedPicture);
            if (definitionOverrides) {
                ZarnelTest::SetField(*def, "Override Owner Size.Enable", "true");
                ZarnelTest::SetField(*def, "Override Owner Size.Width", "50");
                ZarnelTest::SetField(*def, "Override Owner Size.Height", "40");
            }
            auto big = map.Add<CItemV2SimpleAppearance>("Big", def->GetObjectSelf());
            ZarnelTest::SetField(*big, "Texture Name", kBluePicture);
            ZarnelTest::SetField(*big, "Override Owner Size.Enable", "true");
            ZarnelTest::SetField(*big, "Override Owner Size.Width", "120");
            ZarnelTest::SetField(*big, "Override Owner Size.Height", "90");
            map.Refer(*map.Preset(def, "Owner", 1, ""), "Appearance", *big);
            projecttest::AddPlaced<zk::CItemV2Owner>(map.file, "Holder", map.scene, {300, 300}, {70, 70});
        });
        ASSERT_TRUE(game.entered);
        auto def = game.Find<CItemV2Def>("Def");
        auto holder = game.Find<zk::CItemV2Owner>("Holder");
        ASSERT_TRUE(def && holder);
        std::shared_ptr<zk::CItemV2Instance> item = def->CreateInstance();
        ASSERT_TRUE(item);
        ASSERT_TRUE(holder->InsertItem(item, false));
        holder->FitToItem();
        EXPECT_EQ(holder->GetWidth(), 120.0f);
        EXPECT_EQ(holder->GetHeight(), 90.0f);
    }
}

TEST(LookHitMask, AMaskNameClimbingOutOfTheGameIsRefusedAndTheLookStillWorks) {
    LookGame game([](LookMap& map) {
        auto preset = map.Preset(map.Definition("Def", kRedPicture), "Slot", 2, kBluePicture);
        ZarnelTest::SetField(*preset, "Hitmap Name", "../../mask.png");
    });
    ASSERT_TRUE(game.entered);
    auto def = game.Find<CItemV2Def>("Def");
    std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem();
    ASSERT_TRUE(def && files);
    std::shared_ptr<CItemV2Appearance> look = def->GetAppearance(2, false);
    ExpectBuiltLook(look, *def, kBluePicture, {30.0f, 50.0f});
    ASSERT_TRUE(look);
    EXPECT_EQ(look->GetHitmapFile(), "../../mask.png");
    // No mask is read from outside the game: the rectangle decides.
    EXPECT_TRUE(look->HitTestAt(look->LocalToGlobal({15.0f, 25.0f}, true)));
    EXPECT_TRUE(look->HitTestAt(look->LocalToGlobal({29.0f, 1.0f}, true)));
    EXPECT_FALSE(look->HitTestAt(look->LocalToGlobal({31.0f, 25.0f}, true)));
    EXPECT_FALSE(look->HitTestAt(look->LocalToGlobal({15.0f, -1.0f}, true)));
    EXPECT_FALSE(look->GetHitmap());
    EXPECT_FALSE(files->HasFile(look->GetHitmapFile()));
    // Read as a mask is read, the name is refused with a line naming it.
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(files->ReadStream(look->GetHitmapFile()));
    EXPECT_TRUE(log.Contains("Refused to open \"../../mask.png\"")) << "the file layer names the refused file";
    // The look is still handed out, and its copies work alike.
    EXPECT_EQ(def->GetAppearance(2, true), look);
    auto holder = game.Find<zk::CHierarchyObject>("LookLevel");
    ASSERT_TRUE(holder);
    auto copy = zk::CloneObject<CItemV2SimpleAppearance>(look, holder);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetHitmapFile(), "../../mask.png");
    EXPECT_TRUE(copy->HitTestAt(copy->LocalToGlobal({15.0f, 25.0f}, true)));
    EXPECT_FALSE(copy->GetHitmap());
}

TEST(LookDeclarations, TheLookClassesDeclareTheirFieldsInOrder) {
    const uint32_t mask = zk::kFieldResourceName | zk::kFieldNamedValues | zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields({{"CItemV2Appearance",
                                       {{"Hint Offset", 0, ""},
                                        {"Hotspot Offset", 0, ""},
                                        {"Hint Target", 0, ""},
                                        {"Override Owner Size.Enable", 0, ""},
                                        {"Override Owner Size.Width", 0, ""},
                                        {"Override Owner Size.Height", 0, ""},
                                        {"Events.OnMouseEnter", zk::kFieldDropDown, ""},
                                        {"Events.OnMouseLeave", zk::kFieldDropDown, ""}}},
                                      {"CItemV2SimpleAppearance", {{"Texture Name", 0, ""}}},
                                      {"CItemAppearancePreset",
                                       {{"AppearanceState", zk::kFieldNamedValues, ""},
                                        {"TextureName", zk::kFieldResourceName, ""},
                                        {"Hitmap Name", zk::kFieldResourceName, ""},
                                        {"Hint Offset", 0, ""},
                                        {"Hotspot Offset", 0, ""},
                                        {"Appearance", 0, ""}}}},
                                     mask);
    zk::ClassTypeInfoPtr look = CItemV2Appearance::GetStaticTypeInfo();
    zk::ClassTypeInfoPtr preset = CItemAppearancePreset::GetStaticTypeInfo();
    ASSERT_TRUE(look && preset);
    EXPECT_EQ(look->GetBaseClass(), zk::CWidget::GetStaticTypeInfo());
    for (const char* event : {"Events.OnMouseEnter", "Events.OnMouseLeave"})
        EXPECT_EQ(look->FindField(event)->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    EXPECT_EQ(preset->FindField("AppearanceState")->GetDropDownProvider(), nullptr);
    for (const char* picked : {"TextureName", "Hitmap Name"}) EXPECT_NE(preset->FindField(picked)->GetFileFilter(), "");
}

TEST(LookDeclarations, FreshObjectsStartAtTheirDefaults) {
    LookGame game([](LookMap& map) {
        map.Add<CItemV2SimpleAppearance>("Plain");
        map.Add<CItemAppearancePreset>("Preset");
    });
    ASSERT_TRUE(game.entered);
    auto plain = game.Find<CItemV2SimpleAppearance>("Plain");
    auto preset = game.Find<CItemAppearancePreset>("Preset");
    ASSERT_TRUE(plain && preset);
    EXPECT_EQ(plain->GetHintOffset(), LookXY(0.0f, 0.0f));
    EXPECT_EQ(plain->GetHotspotOffset(), LookXY(0.0f, 0.0f));
    EXPECT_FALSE(plain->GetHintTarget());
    EXPECT_FALSE(plain->OverridesOwnerSize());
    EXPECT_EQ(plain->GetOwnerSize(), zk::ItemOwnerSize(64, 64));
    EXPECT_EQ(plain->GetTextureName(), "");
    EXPECT_FALSE(plain->IsHighlighted());
    ASSERT_TRUE(plain->GetImage());
    EXPECT_EQ(preset->GetAppearanceState(), 0);
    EXPECT_EQ(preset->GetTextureName(), "");
    EXPECT_EQ(preset->GetHitmapName(), "");
    EXPECT_EQ(preset->GetHintOffset(), LookXY(0.0f, 0.0f));
    EXPECT_EQ(preset->GetHotspotOffset(), LookXY(0.0f, 0.0f));
    EXPECT_FALSE(preset->GetAppearance());
}

}  // namespace
}  // namespace looktest
