// The cursor service with real presets, real image files and the image
// cursor object: layers and the top request, presets from hierarchies, hot
// spots, the system cursor or the object (scaled, rotated, too large, or a
// driver that makes no cursors), visibility, fall-backs and their logs.

#include "Tests/Core/Cursor/CursorWorld.h"

#include "Core/Source/Cursor/CursorImpl.h"
#include "Core/Source/Cursor/CursorPreset.h"
#include "Core/Source/Cursor/WindowsCursorImpl.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"
#include "platform/cursor/SystemCursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace cursortest {
namespace {

using zk::TestSupport::LogCapture;

class CursorServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Write("arrow.png", GradientPng(32, 32));
        world.Write("hand.png", GradientPng(32, 32));
        world.Write("big.png", GradientPng(64, 64));
        world.Write("strip.png", GradientPng(96, 32));
        world.Write("UPPER.PNG", GradientPng(24, 24));
        world.files->Rescan(nullptr);
    }
    // The service over the simulator side, which shows every loadable
    // request as a system cursor.
    void UseSimulator() {
        world.Install(std::make_shared<zk::CCursor>(std::make_shared<zk::iPhoneSimulatorCursorImpl>()));
    }
    std::shared_ptr<zk::CCursorPreset> AddPreset() {
        if (!presets) presets = ZarnelTest::MakeHierarchy("Presets");
        zk::HierarchyObjectPtr made =
            presets->CreateObject(zk::CCursorPreset::GetStaticTypeInfo(), "Preset", presets->GetRoot());
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
        return object ? zk::rtti_pointer_cast<zk::CCursorPreset>(object->GetSelf()) : nullptr;
    }
    // A preset made in a hierarchy registers itself; "Custom Preset" is read
    // when it registers, so a custom one is marked through its field first.
    static void Fill(zk::CCursorPreset& preset) {
        preset.GetEntry(0).ImageName = "arrow.png";
        preset.GetEntry(2).ImageName = "hand.png";
        preset.GetEntry(2).HintContextOffset = {5, 6};
    }
    void TearDown() override {
        if (presets) presets->Finalize();
    }

    CursorWorld world;
    std::shared_ptr<zk::CHierarchy> presets;
};

TEST(CursorTypes, NamesAndIndexes) {
    EXPECT_EQ(zk::GetCursorTypeName(0), "Default");
    EXPECT_EQ(zk::GetCursorTypeName(22), "HO Punish");
    EXPECT_EQ(zk::GetCursorTypeName(39), "Static Item Active");
    EXPECT_EQ(zk::GetCursorTypeName(40), "Unknown");
    EXPECT_EQ(zk::GetCursorTypeName(-1), "Unknown");
    EXPECT_EQ(zk::GetCursorTypeIndex("Nav Back"), 11);
    EXPECT_EQ(zk::GetCursorTypeIndex("hand"), 41) << "case-sensitive";
    for (int i = 0; i < zk::kCursorTypeCount; ++i) EXPECT_EQ(zk::GetCursorTypeIndex(zk::GetCursorTypeName(i)), i);
    const zk::SCursorDescription d;
    EXPECT_EQ(d.HotSpot, (zk::vec2{-1, -1}));
    EXPECT_EQ(d.Layer, -1);
    EXPECT_TRUE(d.Visible);
}

TEST_F(CursorServiceTest, ThePresetHas161FieldsAndResolvesTypeNames) {
    auto type = zk::CCursorPreset::GetStaticTypeInfo();
    ASSERT_TRUE(type->FindField("Custom Preset"));
    ASSERT_TRUE(type->FindField("Hand HotSpot"));
    ASSERT_TRUE(type->FindField("Static Item Active HotSpot Type"));
    ASSERT_TRUE(type->FindField("Nav Back Hint Context Offset"));
    EXPECT_EQ(type->FindField("Hand")->GetFileFilter(), "Cur (*.cur)");
    UseSimulator();
    auto preset = AddPreset();
    ASSERT_TRUE(preset);
    ASSERT_TRUE(type->FindField("Hand")->FromString(preset.get(), "hand.png", 0));
    ASSERT_TRUE(type->FindField("Hand HotSpot Type")->FromString(preset.get(), "8", 0));
    zk::SCursorDescription request;
    request.Name = "Hand";
    EXPECT_TRUE(preset->ApplyTo(request));
    EXPECT_EQ(request.ImageName, "hand.png");
    EXPECT_EQ(request.HotSpotType, 8);
    request.Name = "hand.png";
    EXPECT_FALSE(preset->ApplyTo(request));
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "hand.png");
    EXPECT_EQ(world.cursor->GetCursorImageName("other.png", false), "other.png");
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", true), "") << "no custom preset";

    // Hot-spot type 8 is the lower right corner of the 32 x 32 image.
    world.cursor->SetCustomPresetMode(false);
    ASSERT_TRUE(world.cursor->SetCursor(4, "Hand"));
    const zk::SCursorDescription top = world.cursor->GetCurrentCursor();
    EXPECT_EQ(top.HotSpot, (zk::vec2{16, 16}));
    EXPECT_EQ(top.DisplayMode, zk::CursorShownAsSystem);
}

TEST_F(CursorServiceTest, PresetsLoadedFromAHierarchyFileRegisterThemselves) {
    const std::string path = world.folder.Path("presets.morlmap");
    {
        std::shared_ptr<zk::CHierarchy> original = zk::CMorl::Instance()->CreateHierarchy(false, false);
        original->SetName("presets");
        const char* names[] = {"Normal", "Custom"};
        for (const char* name : names) {
            zk::HierarchyObjectPtr made =
                original->CreateObject(zk::CCursorPreset::GetStaticTypeInfo(), name, original->GetRoot());
            auto* preset = dynamic_cast<zk::CCursorPreset*>(made.get());
            ASSERT_TRUE(preset);
            auto type = zk::CCursorPreset::GetStaticTypeInfo();
            const bool custom = std::string(name) == "Custom";
            ASSERT_TRUE(type->FindField("Custom Preset")->FromString(preset, custom ? "1" : "0", 0));
            ASSERT_TRUE(type->FindField("Hand")->FromString(preset, custom ? "arrow.png" : "hand.png", 0));
            ASSERT_TRUE(type->FindField("Hand HotSpot Type")->FromString(preset, "8", 0));
        }
        ASSERT_TRUE(original->Save(path, ""));
        original->Finalize();
    }
    UseSimulator();
    std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Instance()->CreateHierarchy(false, false);
    ASSERT_TRUE(loaded->Load(path, true));
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "hand.png");
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", true), "arrow.png");
    ASSERT_TRUE(world.cursor->SetCursor(1, "Hand"));
    EXPECT_EQ(world.cursor->GetCurrentCursor().ImageName, "arrow.png") << "custom mode is on at first";
    EXPECT_EQ(world.cursor->GetCurrentCursor().HotSpot, (zk::vec2{16, 16}));
    world.cursor->SetCustomPresetMode(false);
    EXPECT_EQ(world.cursor->GetCurrentCursor().ImageName, "hand.png");
    loaded->Finalize();
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "") << "unregistered when uninitialised";
}

TEST_F(CursorServiceTest, LayersTheLargestWins) {
    UseSimulator();
    auto preset = AddPreset();
    ASSERT_TRUE(preset);
    Fill(*preset);
    world.cursor->SetCustomPresetMode(false);
    ASSERT_TRUE(world.cursor->SetCursor(-1, "Default"));
    ASSERT_TRUE(world.cursor->SetCursor(5, "Hand"));
    EXPECT_EQ(world.cursor->GetCurrentCursor().ImageName, "hand.png");
    EXPECT_EQ(world.cursor->GetCurrentCursor().HintContextOffset, (zk::vec2{5, 6}));
    EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorShownAsSystem);
    EXPECT_TRUE(world.cursor->SetCursor(3, "Default")) << "below the top: stored, not applied";
    EXPECT_EQ(world.cursor->GetCurrentCursor().Layer, 5);
    EXPECT_EQ(world.cursor->GetCursor(3).DisplayMode, zk::CursorNotShown);
    world.cursor->RemoveCursor(5);
    EXPECT_EQ(world.cursor->GetCurrentCursor().Layer, 3);
    EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorShownAsSystem);
    ASSERT_TRUE(world.cursor->SetCursor(7, "Hand"));
    EXPECT_TRUE(world.cursor->SetCursor(7, ""));
    EXPECT_EQ(world.cursor->GetCursor(7).Layer, -1) << "an empty name removes the layer";
    EXPECT_EQ(world.cursor->GetCurrentCursor().Layer, 3);
    EXPECT_TRUE(world.cursor->SetCursorType(9, 2));
    EXPECT_EQ(world.cursor->GetCurrentCursor().Name, "Hand");
    // The names the root and the project use.
    world.cursor->SetLayerCursor(650000, "system");
    EXPECT_EQ(world.cursor->GetLayerCursor(650000), "system");
    EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorNotShown);
}

TEST_F(CursorServiceTest, ASecondLivePresetIsRefused) {
    UseSimulator();
    auto first = AddPreset();
    ASSERT_TRUE(first);
    Fill(*first);
    LogCapture log;
    auto second = AddPreset();
    ASSERT_TRUE(second);
    EXPECT_TRUE(log.Has('w', "Cursor preset already exists"));
    world.cursor->SetCustomPresetMode(false);
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "hand.png") << "the first one stays";
    presets->DestroyObject(second->GetObjectSelf());
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "hand.png") << "the refused one leaves it";
    second = AddPreset();
    ASSERT_TRUE(second);
    world.cursor->SetCursorPreset(nullptr);
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "");
    log.Clear();
    world.cursor->SetCursorPreset(second);
    EXPECT_FALSE(log.Has('w', "Cursor preset already exists"));
    EXPECT_EQ(world.cursor->GetCursorImageName("Hand", false), "");  // the second's entry is empty
    // The custom slot has its own message.
    auto type = zk::CCursorPreset::GetStaticTypeInfo();
    auto custom = AddPreset();
    ASSERT_TRUE(type->FindField("Custom Preset")->FromString(custom.get(), "1", 0));
    world.cursor->SetCustomCursorPreset(custom);
    log.Clear();
    world.cursor->SetCustomCursorPreset(first);
    EXPECT_TRUE(log.Has('w', "Custeom cursor preset already exists"));
}

TEST_F(CursorServiceTest, AnEmptyPresetEntryLeavesTheArrow) {
    UseSimulator();
    auto object = world.AddCursorObject();
    auto preset = AddPreset();
    ASSERT_TRUE(preset && object);
    world.cursor->SetCustomPresetMode(false);
    LogCapture log;
    EXPECT_FALSE(world.cursor->SetCursor(2, "Hand"));
    EXPECT_EQ(world.cursor->GetCurrentCursor().ImageName, "");
    EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorNotShown);
    EXPECT_TRUE(log.Has('e', "Failed to ser cursor: Hand"));
}

TEST_F(CursorServiceTest, ScaledAndRotatedRequestsAreDrawnByTheObject) {
    UseSimulator();
    auto object = world.AddCursorObject();
    ASSERT_TRUE(object);
    EXPECT_EQ(world.cursor->GetCursor(-1).Name, "Default") << "the object puts Default on layer -1";
    struct Case {
        zk::vec2 scale;
        float rotation;
        int mode;
    } cases[] = {{{1, 1}, 0, zk::CursorShownAsSystem},
                 {{2, 2}, 0, zk::CursorShownAsObject},
                 {{1, 1}, 0.5f, zk::CursorShownAsObject}};
    for (const Case& c : cases) {
        ASSERT_TRUE(world.cursor->SetCursor(10, "hand.png", c.scale, {0, 0}, c.rotation));
        EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, c.mode) << c.scale.x << " " << c.rotation;
        EXPECT_EQ(world.cursor->IsSystemCursor(), c.mode != zk::CursorShownAsObject);
        EXPECT_EQ(object->IsCursorVisible(), c.mode == zk::CursorShownAsObject);
        if (c.mode != zk::CursorShownAsObject) continue;
        ASSERT_TRUE(object->GetCurrentImage());
        EXPECT_EQ(object->GetCurrentImage()->GetTextureName(), "hand.png");
        EXPECT_EQ(object->GetScale(), c.scale);
        EXPECT_FLOAT_EQ(object->GetRotationAbsolute(), c.rotation);
        EXPECT_EQ(world.cursor->GetCursorSize(), (zk::vec2{32, 32}));
    }
    EXPECT_EQ(object->GetCachedImageCount(), 1u) << "one drawable per image name";
}

TEST_F(CursorServiceTest, TheObjectsPivotPutsTheHotSpotOnThePointer) {
    UseSimulator();
    auto object = world.AddCursorObject();
    ASSERT_TRUE(object);
    struct Case {
        zk::vec2 hotSpot, pivot;
    } cases[] = {{{-16, -16}, {0, 0}}, {{0, 0}, {16, 16}}, {{16, 16}, {32, 32}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(object->LoadImage("arrow.png", c.hotSpot, {1, 1}, 0, zk::color{}));
        EXPECT_EQ(object->GetPivot(), c.pivot) << c.hotSpot.x;
    }
    EXPECT_FALSE(object->LoadImage("", {0, 0}, {1, 1}, 0, zk::color{}));
    // The pointer in game coordinates over a window scale of 2.
    world.input->GetPositionsTransformer()->SetScale({2, 2});
    world.input->ResetState(false);
    const zk::vec2 pointer = world.input->GetPointerPosition();
    object->SetVisible(true);
    EXPECT_EQ(object->GetPositionAbsolute(), (zk::vec2{pointer.x / 2, pointer.y / 2}));
}

TEST_F(CursorServiceTest, WhereTheDriverMakesNoCursorsTheObjectDrawsThem) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        world.Install(std::make_shared<zk::CCursor>(std::make_shared<zk::WindowsCursorImpl>()));
        auto object = world.AddCursorObject();
        ASSERT_TRUE(object);
        std::vector<uint32_t> probe(16, 0xFF000000u);
        plat::cursor::Handle made = plat::cursor::CreateCursorHandle(probe.data(), 4, 4, 0, 0);
        const bool driverMakesCursors = made != nullptr;
        plat::cursor::DestroyCursorHandle(made);
        struct Case {
            const char* name;
            int mode;
        } cases[] = {
            {"arrow.png", driverMakesCursors ? zk::CursorShownAsSystem : zk::CursorShownAsObject},
            {"big.png", zk::CursorShownAsObject},    // larger than the system's 32 x 32
            {"UPPER.PNG", zk::CursorShownAsObject},  // the extension is not one the system side reads
        };
        for (const Case& c : cases) {
            ASSERT_TRUE(world.cursor->SetCursor(3, c.name)) << c.name;
            EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, c.mode) << c.name;
            if (c.mode == zk::CursorShownAsSystem) {
                auto impl = std::dynamic_pointer_cast<zk::WindowsCursorImpl>(world.cursor->GetImpl());
                EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(impl->GetCurrentHandle()));
                EXPECT_FALSE(object->IsCursorVisible());
            } else {
                EXPECT_TRUE(object->IsCursorVisible()) << c.name;
            }
        }
        world.cursor->OnPointerLeft();
        EXPECT_FALSE(object->IsCursorVisible());
        world.cursor->RefreshCursor();
        EXPECT_TRUE(object->IsCursorVisible());
        world.cursor->SetCursorVisible(3, false);
        EXPECT_FALSE(object->IsCursorVisible());
        EXPECT_FALSE(world.cursor->IsCursorVisible(3));
        world.cursor->SetCursorVisible(3, true);
        world.cursor->SetVisible(false);
        EXPECT_FALSE(object->IsCursorVisible());
        world.cursor->SetVisible(true);
        EXPECT_TRUE(object->IsCursorVisible());
        if (world.map) world.map->Finalize();
        world.map.reset();
        world.Install(nullptr);
        plat::cursor::ReleaseSystemCursors();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Only on an X server (the test program's second run under xvfb-run): a
// request the system takes is a real cursor on the window, animated frames
// included.
TEST_F(CursorServiceTest, OnAnXServerRequestsBecomeRealSystemCursors) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no X server (driver " << driver << ")";
    }
    world.Write("walk.morlimage", MorlImage("10", {{"strip.png", 0, 0, 1.0f / 3, 1},
                                                   {"strip.png", 1.0f / 3, 0, 2.0f / 3, 1},
                                                   {"strip.png", 2.0f / 3, 0, 1, 1}}));
    {
        auto impl = std::make_shared<zk::WindowsCursorImpl>();
        world.Install(std::make_shared<zk::CCursor>(impl));
        EXPECT_NE(impl->GetHiddenHandle(), 0u) << "the nearly transparent cursor";
        ASSERT_TRUE(world.cursor->SetCursor(1, "walk.morlimage"));
        EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorShownAsSystem);
        const zk::CursorHandle first = impl->GetCurrentHandle();
        EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(first));
        world.cursor->Update(0.15f);
        EXPECT_NE(impl->GetCurrentHandle(), first);
        EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(impl->GetCurrentHandle()));
        const zk::CursorHandle second = impl->GetCurrentHandle();
        impl->Hide();
        EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(impl->GetHiddenHandle()));
        impl->Show();
        EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(second)) << "the last cursor, not the arrow";
        world.Install(nullptr);
        plat::cursor::ReleaseSystemCursors();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(CursorServiceTest, MissingFilesFallBackToTheArrowWithOneLinePerAttempt) {
    UseSimulator();
    {
        LogCapture log;
        EXPECT_FALSE(world.cursor->SetCursor(1, "gone.png"));
        EXPECT_TRUE(log.Has('w', "Failed to set cursor, cursor object is empty"));
        EXPECT_EQ(log.Size(), 1u);
    }
    auto object = world.AddCursorObject();
    ASSERT_TRUE(object);
    LogCapture log;
    EXPECT_FALSE(world.cursor->SetCursor(1, "gone.png"));
    EXPECT_EQ(log.Count("Failed to load cursor image: gone.png"), 1u);
    EXPECT_EQ(log.Count("Failed to ser cursor: gone.png"), 1u);
    EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorNotShown);
    EXPECT_FALSE(object->GetCurrentImage());
}

TEST_F(CursorServiceTest, AnimatedSystemCursorsAdvanceWithTheFrame) {
    world.Write("walk.morlimage", MorlImage("10", {{"strip.png", 0, 0, 1.0f / 3, 1},
                                                   {"strip.png", 1.0f / 3, 0, 2.0f / 3, 1},
                                                   {"strip.png", 2.0f / 3, 0, 1, 1}}));
    world.files->Rescan(nullptr);
    UseSimulator();
    ASSERT_TRUE(world.cursor->SetCursor(0, "walk.morlimage"));
    ASSERT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorShownAsSystem);
    world.cursor->Update(0.15f);
    EXPECT_EQ(world.cursor->GetImpl()->GetFrameIndex(), 1);
    world.cursor->Update(0.1f);
    EXPECT_EQ(world.cursor->GetImpl()->GetFrameIndex(), 2);
    EXPECT_EQ(world.cursor->GetCursorSize(), (zk::vec2{32, 32}));
}

TEST_F(CursorServiceTest, StreamingHidesTheObjectForDefaultAndPointer) {
    world.Write("game.json", std::string("{\"streaming\": true}"));
    zk::SetJSONManager(std::make_shared<zk::CJSONManager>(world.folder.Path("game.json")));
    UseSimulator();
    zk::SetJSONManager(nullptr);
    ASSERT_TRUE(world.cursor->IsStreamingMode());
    auto object = world.AddCursorObject();
    auto preset = AddPreset();
    ASSERT_TRUE(object && preset);
    Fill(*preset);
    world.cursor->SetCustomPresetMode(false);
    for (const char* name : {"Default", "Pointer", "Hand"}) {
        preset->GetEntry(zk::GetCursorTypeIndex(name)).ImageName = "hand.png";
        ASSERT_TRUE(world.cursor->SetCursor(2, name, {2, 2})) << name;
        EXPECT_EQ(world.cursor->GetCurrentCursor().DisplayMode, zk::CursorShownAsObject);
        EXPECT_EQ(object->IsCursorVisible(), std::string(name) == "Hand") << name;
    }
}

TEST_F(CursorServiceTest, AFinalizedObjectIsForgottenWithAnError) {
    UseSimulator();
    auto object = world.AddCursorObject();
    ASSERT_TRUE(object);
    world.map->Finalize();
    LogCapture log;
    world.cursor->SetCursor(2, "hand.png", {2, 2});
    EXPECT_TRUE(log.Has('e', "Emergency clear of reference to finalized object!"));
    EXPECT_TRUE(log.Has('w', "Failed to set cursor, cursor object is empty"));
    world.map.reset();
}

TEST(CursorWithoutSystemSide, RequestsAreRefused) {
    zk::CCursor cursor(nullptr);
    LogCapture log;
    EXPECT_FALSE(cursor.SetCursor(0, "Hand"));
    EXPECT_TRUE(log.Has('w', "Cursor not implemented for this platform!"));
    EXPECT_EQ(cursor.GetCursorSize(), (zk::vec2{0, 0}));
    EXPECT_TRUE(cursor.IsCursorVisible(4));
    EXPECT_FALSE(cursor.SpareQuery());
}

}  // namespace
}  // namespace cursortest
