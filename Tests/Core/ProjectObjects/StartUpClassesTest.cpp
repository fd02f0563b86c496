// The classes the demo's start-up map is made of, one by one: the non-wide
// scene's camera over its visible rectangle, the panel's image following its
// fields, and the cursor object's layer.

#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Game/DeviceProfile.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {

namespace {

using zk::TestSupport::LogCapture;

template <class T>
std::shared_ptr<T> Make(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name,
                        const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr made = map->CreateObject(T::GetStaticTypeInfo(), name, parent);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// Sets a field from its text form, as a map file does, and tells the object.
void Set(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    zk::FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field;
    object.OnPropertyChange(found);
}

std::shared_ptr<zk::IGfxRenderer> CreateStartUpNullRenderer(const zk::SRendererSetup& setup) {
    zk::SRendererSetup nullSetup = setup;
    nullSetup.type = zk::kRendererNull;
    nullSetup.backEnd.clear();
    return zk::CGfxRenderer::Create(nullSetup);
}

class CScreenHost : public zk::IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

}  // namespace

// Without a project the screen is 1024 x 768; the device's maximum zoom of
// the "windows" profile is 1.
TEST(NonWideScene, UnzoomShowsTheVisibleRectangleFittedToTheScreen) {
    ASSERT_TRUE(UseDeviceProfile("windows"));
    const struct {
        const char* topLeft;
        const char* bottomRight;
        const char* deformation;
        zk::vec2 offset, size;
    } rows[] = {
        {"0:0", "1024:768", "1", {0, 0}, {1024, 768}},
        {"0:0", "2048:1536", "1", {0, 0}, {2048, 1536}},
        {"100:50", "900:650", "1", {100, 50}, {800, 600}},
        // 16:9 without deformation: cut to 4:3 about the centre.
        {"0:0", "1600:900", "0", {200, 0}, {1200, 900}},
        // An empty rectangle leaves the view as it was.
        {"0:0", "0:0", "1", {0, 0}, {1024, 768}},
    };
    for (const auto& row : rows) {
        std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Map");
        auto scene = Make<zk::CNonWideScene2D>(map, "Scene", map->GetRoot());
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->GetDesignResolution(), (zk::vec2{1024, 768}));
        Set(*scene, "Visible rect.Top left", row.topLeft);
        Set(*scene, "Visible rect.Bottom right", row.bottomRight);
        Set(*scene, "Visible rect.Allow deformation", row.deformation);
        scene->EnterLocation();
        EXPECT_EQ(scene->GetViewOffset(), row.offset) << row.bottomRight;
        EXPECT_EQ(scene->GetViewSize(), row.size) << row.bottomRight;
        // The view matrix maps the view onto the screen.
        const zk::matrix4& view = scene->GetTransformation();
        EXPECT_FLOAT_EQ(view.m[0], 1024.0f / row.size.x) << row.bottomRight;
        EXPECT_FLOAT_EQ(view.m[5], 768.0f / row.size.y) << row.bottomRight;
        EXPECT_FLOAT_EQ(view.m[12], -row.offset.x * 1024.0f / row.size.x) << row.bottomRight;
        EXPECT_FLOAT_EQ(view.m[13], -row.offset.y * 768.0f / row.size.y) << row.bottomRight;
        map->Finalize();
    }
    ClearDeviceProfile();
}

TEST(NonWideScene, TheZoomLimitComesFromTheSceneOrTheDevice) {
    std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Map");
    auto scene = Make<zk::CNonWideScene2D>(map, "Scene", map->GetRoot());
    ASSERT_TRUE(scene);
    {
        LogCapture log;
        EXPECT_FLOAT_EQ(scene->GetMaxZoomFactor(), 1.0f);
        EXPECT_TRUE(log.Has('e', "Cannot determine max zoom factor. Device type information is not set!"));
    }
    Set(*scene, "Zooming options.Max zoom", "1");
    Set(*scene, "Zooming options.Max zoom factor", "2.5");
    EXPECT_FLOAT_EQ(scene->GetMaxZoomFactor(), 2.5f);
    // A view narrower than the zone divided by the limit is widened to it.
    Set(*scene, "Visible rect.Bottom right", "1000:500");
    float rect[4] = {450, 200, 550, 250};
    scene->FitViewRect(rect, zk::vec2{0.5f, 0.5f});
    EXPECT_FLOAT_EQ(rect[0], 300.0f);
    EXPECT_FLOAT_EQ(rect[2], 700.0f);
    EXPECT_FLOAT_EQ(rect[1], 125.0f);
    EXPECT_FLOAT_EQ(rect[3], 325.0f);
    map->Finalize();
}

TEST(Panel, TheImageFollowsTheTextureAndTheSize) {
    const zk::RendererCreateFunction previous = zk::GetRendererFactory();
    zk::SetRendererFactory(&CreateStartUpNullRenderer);
    CScreenHost host;
    ASSERT_TRUE(zk::CreateRenderer(&host, nullptr));
    {
        std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Map");
        auto scene = Make<zk::CNonWideScene2D>(map, "Scene", map->GetRoot());
        auto panel = Make<zk::CPanel>(map, "Background", scene);
        ASSERT_TRUE(scene && panel);
        ASSERT_TRUE(scene->GetGfxScene()) << "the scene makes its renderer-side scene";

        // No texture, no image.
        panel->OnLoad();
        EXPECT_FALSE(panel->GetImage());

        Set(*panel, "Width", "320");
        Set(*panel, "Height", "200");
        Set(*panel, "Texture Name", "menu.png");
        std::shared_ptr<zk::IGfxImage2D> image = panel->GetImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetTextureName(), "menu.png");
        EXPECT_FLOAT_EQ(image->GetWidth(), 320.0f);
        EXPECT_FLOAT_EQ(image->GetHeight(), 200.0f);
        EXPECT_EQ(image->GetOwner(), panel->GetObjectSelf());
        EXPECT_EQ(panel->GetGfx().size(), 1u);

        Set(*panel, "Width", "640");
        EXPECT_FLOAT_EQ(image->GetWidth(), 640.0f);
        Set(*panel, "Texture Name", "other.png");
        EXPECT_EQ(panel->GetImage(), image) << "a new name reuses the image";
        EXPECT_EQ(image->GetTextureName(), "other.png");

        // An empty name drops the image from the panel.
        Set(*panel, "Texture Name", "");
        EXPECT_FALSE(panel->GetImage());
        EXPECT_TRUE(panel->GetGfx().empty());
        map->Finalize();
    }
    zk::ReleaseRenderer();
    zk::SetRendererFactory(previous);
}

TEST(CursorObject, DrawsAboveTheSceneLayers) {
    std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Map");
    zk::HierarchyObjectPtr made = map->CreateObject("CCursorObject", "CCursorObject", map->GetRoot());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    ASSERT_TRUE(object);
    auto cursor = zk::rtti_pointer_cast<zk::CCursorObject>(object->GetSelf());
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->GetRenderLayer(), 14);
    map->Finalize();
}

}  // namespace projecttest
