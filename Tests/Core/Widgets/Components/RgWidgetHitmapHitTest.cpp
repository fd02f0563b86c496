// The generated mask end to end: the component writes it, the widget's
// "Hitmap file" names it with its folder, and the widget's hit test reads
// that very file through the engine's file system (also a widget that was
// never touched by the component, and again after a new generation).

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Components/WidgetHitmapComponent.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using zk::CWidgetHitmapComponent;
using zk::TestSupport::LogCapture;

// The widgets stand at (100, 50), 40 x 20; the images are 4 x 2 pixels, so
// each pixel column covers 10 local units.
constexpr float kRgLeft = 100.0f;
constexpr float kRgTop = 50.0f;

// A 4 x 2 PNG whose columns below split are opaque (left) or whose columns
// from split on are (right).
std::vector<uint8_t> RgHalfPng(bool left) {
    std::vector<uint8_t> rgba(4 * 2 * 4, 0x80);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) rgba[size_t(y * 4 + x) * 4 + 3] = (x < 2) == left ? 255 : 0;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(stbi_write_png_to_func(&ZarnelTest::AppendEncodedBytes, &bytes, 4, 2, 4, rgba.data(), 4 * 4));
    return bytes;
}

class RgHitmapHitTest : public ::testing::Test {
protected:
    RgHitmapHitTest() {
        ZarnelTest::WriteFileBytes(Game("Textures/Door.png"), RgHalfPng(true));
        config = std::make_shared<zk::CConfig>(outer.Path("missing-options.ini").c_str());
        config->SetString("FileSystem.RootPaths", outer.Path("Game"));
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, files);
        EXPECT_TRUE(files->Initialize(false, false));
        zk::CHitMap::ClearCache();
        map = ZarnelTest::MakeHierarchy("RgHitmap", true);
        scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        door = MakeWidget("Door");
        zk::CHierarchyObject* made =
            zk::CHierarchyObject::From(map->CreateObject("CWidgetHitmapComponent", "Hitmap", door->GetObjectSelf()));
        component = made ? zk::rtti_pointer_cast<CWidgetHitmapComponent>(made->GetSelf()) : nullptr;
        EXPECT_TRUE(component);
        ZarnelTest::EditField(*component, "Generation mode", "1");
        ZarnelTest::EditField(*component, "Generation quality", "1");
        ZarnelTest::EditField(*component, "Hitmap generation base", "Textures/Door.png");
    }
    ~RgHitmapHitTest() override {
        zk::CHitMap::ClearCache();
        if (map->IsInitialized()) map->Finalize();
        zk::SetDataServices(nullptr, nullptr);
    }

    std::shared_ptr<zk::CPanel> MakeWidget(const std::string& name) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CPanel", name, scene));
        auto widget = made ? zk::rtti_pointer_cast<zk::CPanel>(made->GetSelf()) : nullptr;
        EXPECT_TRUE(widget);
        widget->SetPosition(zk::vec2{kRgLeft, kRgTop});
        widget->SetWidth(40.0f);
        widget->SetHeight(20.0f);
        return widget;
    }
    void Press() {
        std::shared_ptr<zk::IProperty> button = component->FindProperty("Generate hitmap", "");
        ASSERT_TRUE(button);
        button->NotifyChanged();
    }
    // Hits at local x 5 (left half) and 35 (right half).
    static std::vector<bool> Hits(zk::CWidget& widget) {
        return {widget.HitTest(zk::vec2{kRgLeft + 5.0f, kRgTop + 10.0f}),
                widget.HitTest(zk::vec2{kRgLeft + 35.0f, kRgTop + 10.0f})};
    }
    std::string Game(const std::string& relative) const { return outer.Path("Game/" + relative); }

    ZarnelTest::TempFolder outer{"zarnel-rg-hitmap"};
    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> files;
    std::shared_ptr<zk::CHierarchy> map;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CPanel> door;
    std::shared_ptr<CWidgetHitmapComponent> component;
};

TEST_F(RgHitmapHitTest, TheWidgetHitTestsByTheMaskItsHitmapFileNamesWithAFolder) {
    const std::vector<bool> rectangle{true, true};
    EXPECT_EQ(Hits(*door), rectangle) << "no mask yet";
    LogCapture log;
    Press();
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{});
    ASSERT_EQ(ZarnelTest::FieldText(*door, "Hitmap file"), "textures/door_hitmap.bmp");
    ASSERT_TRUE(std::filesystem::is_regular_file(Game("Textures/door_hitmap.bmp")));
    ASSERT_TRUE(door->GetHitmap());
    EXPECT_EQ(door->GetHitmap()->GetWidth(), 4);
    EXPECT_EQ(Hits(*door), (std::vector<bool>{true, false}));

    // A widget loaded with that name finds the same file.
    std::shared_ptr<zk::CPanel> twin = MakeWidget("Twin");
    twin->SetHitmapFile("textures/door_hitmap.bmp");
    EXPECT_EQ(Hits(*twin), (std::vector<bool>{true, false}));
    EXPECT_EQ(twin->GetHitmap(), door->GetHitmap());

    // A new generation from a changed image replaces the mask the widget
    // had read before.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game("Textures/Door.png"), RgHalfPng(false)));
    Press();
    EXPECT_EQ(Hits(*door), (std::vector<bool>{false, true}));
    twin->LoadHitmap();
    EXPECT_EQ(Hits(*twin), (std::vector<bool>{false, true}));
}

TEST_F(RgHitmapHitTest, AMaskOfThatNameInAnotherFolderIsRewrittenWhereTheFileSystemHasIt) {
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game("Old/Door_Hitmap.bmp"), std::string("stale")));
    files->Rescan(nullptr);
    LogCapture log;
    Press();
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{});
    EXPECT_EQ(ZarnelTest::FieldText(*door, "Hitmap file"), "textures/door_hitmap.bmp");
    EXPECT_FALSE(std::filesystem::exists(Game("Textures/door_hitmap.bmp"))) << "no duplicate of the name";
    EXPECT_NE(ZarnelTest::ReadFileBytes(Game("Old/Door_Hitmap.bmp")), "stale");
    EXPECT_EQ(Hits(*door), (std::vector<bool>{true, false})) << "the widget reads the file that was written";
}

}  // namespace
