// Dock objects: the class definition, docking to the scene's default
// zooming rectangle (non-wide and wide scenes), docking to the window
// whatever the zoom, docking to the scene in editor hierarchies, and docking
// again when the window changes.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/DockObject2D.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Objects/Docking/DockGame.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace docktest {
namespace {

using projecttest::FileBuilder;
using zk::CDockObject2D;
using zk::vec2;

// A dock object of the size with the fields as text ("" leaves a default).
std::shared_ptr<CDockObject2D> AddDock(FileBuilder& map, const std::shared_ptr<zk::CRttiClass>& parent,
                                       const std::string& name, const std::string& horizontal,
                                       const std::string& vertical, bool toScreen, vec2 size = {200.0f, 100.0f}) {
    auto under = zk::rtti_pointer_cast<zk::CHierarchyObject>(parent);
    std::shared_ptr<CDockObject2D> dock = map.Add<CDockObject2D>(name, under ? under->GetObjectSelf() : nullptr);
    if (!dock) return dock;
    dock->SetWidth(size.x);
    dock->SetHeight(size.y);
    if (!horizontal.empty()) EXPECT_TRUE(SetField(dock, "", "Horizontal Align", horizontal));
    if (!vertical.empty()) EXPECT_TRUE(SetField(dock, "", "Vertical Align", vertical));
    if (toScreen) EXPECT_TRUE(SetField(dock, "", "Dock To Screen", "1"));
    return dock;
}

void ExpectAt(const std::shared_ptr<CDockObject2D>& dock, vec2 expected, const char* what) {
    ASSERT_TRUE(dock) << what;
    const vec2 at = dock->GetPositionAbsolute();
    EXPECT_NEAR(at.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(at.y, expected.y, 1e-3f) << what;
}

// The centre of the object's rectangle on the screen.
vec2 CentreOnScreen(CDockObject2D& dock) {
    vec2 corners[4];
    dock.GetGlobalBounds(corners);
    return vec2{(corners[0].x + corners[3].x) / 2.0f, (corners[0].y + corners[3].y) / 2.0f};
}

// Shows the part of the scene from (left, top) to (right, bottom).
void ZoomTo(zk::CBaseScene2D& scene, float left, float top, float right, float bottom) {
    scene.SetViewOffset(vec2{left, top});
    scene.SetViewSize(vec2{right - left, bottom - top});
}

TEST(DockObjectClass, RegistersItsFieldsInOrderWithTheirFlagsDefaultsAndMethod) {
    const zk::ClassTypeInfoPtr type = CDockObject2D::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CDockObject2D");
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject2D");
    const std::vector<zk::FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->GetFullName(), "Horizontal Align");
    EXPECT_EQ(own[1]->GetFullName(), "Vertical Align");
    EXPECT_EQ(own[2]->GetFullName(), "Dock To Screen");
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(own[i]->HasFlags(zk::kFieldNamedValues)) << own[i]->GetFullName();
    EXPECT_EQ(own[2]->GetDescription(),
              "If this flag is set, then dock object will calculate it's position according to window size, instead "
              "of scene");
    EXPECT_TRUE(type->FindFunction("OnWindowChanged", nullptr));

    CDockObject2D fresh;
    EXPECT_EQ(fresh.GetHorizontalAlign(), 0);
    EXPECT_EQ(fresh.GetVerticalAlign(), 1);
    EXPECT_FALSE(fresh.IsDockToScreen());
}

// Each dock of one map, in an unzoomed non-wide scene on a 1024 x 768
// window: the default rectangle is (0, 0) to (1024, 768).
struct SAlignCase {
    const char* horizontal;
    const char* vertical;
    vec2 expected;
};

const SAlignCase kDockAlignCases[] = {
    {"1", "3", {824.0f, 668.0f}},  // right, bottom
    {"", "", {0.0f, 0.0f}},        // the defaults: left, top
    {"2", "2", {412.0f, 334.0f}},  // centre, centre
    {"1", "0", {824.0f, 0.0f}},    // any other vertical value is the top
    {"7", "-1", {0.0f, 0.0f}},     // any other value is the left or top edge
    {"2", "3", {412.0f, 668.0f}}, {"0", "1", {0.0f, 0.0f}},
};

class DockAlignInStoredForm : public testing::TestWithParam<ZarnelTest::EStoredForm> {};

TEST_P(DockAlignInStoredForm, EachAlignmentLandsOnItsPlaceOfTheDefaultRectangle) {
    const bool twin = GetParam() == ZarnelTest::EStoredForm::kBinaryTwin;
    DockGame game({0, {1024, 768}, twin}, [](FileBuilder& map) {
        auto scene = AddDesignScene(map, "Scene");
        int index = 0;
        for (const SAlignCase& c : kDockAlignCases)
            AddDock(map, scene, "Dock" + std::to_string(index++), c.horizontal, c.vertical, false);
    });
    ASSERT_TRUE(game.Started());
    game.Frame();
    int index = 0;
    for (const SAlignCase& c : kDockAlignCases) {
        const std::string name = "Dock" + std::to_string(index++);
        ExpectAt(game.Find<CDockObject2D>(name), c.expected, name.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, DockAlignInStoredForm,
                         testing::Values(ZarnelTest::EStoredForm::kMapFile, ZarnelTest::EStoredForm::kBinaryTwin),
                         [](const testing::TestParamInfo<ZarnelTest::EStoredForm>& info) {
                             return info.param == ZarnelTest::EStoredForm::kMapFile ? "MapFile" : "BinaryTwin";
                         });

TEST(DockObjectScene, ChangingAnAlignmentDocksAgainAtOnce) {
    DockGame game({}, [](FileBuilder& map) { AddDock(map, AddDesignScene(map, "Scene"), "Dock", "", "", false); });
    ASSERT_TRUE(game.Started());
    auto dock = game.Find<CDockObject2D>("Dock");
    ExpectAt(dock, {0.0f, 0.0f}, "defaults");
    ASSERT_TRUE(SetField(dock, "", "Horizontal Align", "1"));
    ExpectAt(dock, {824.0f, 0.0f}, "right");
    ASSERT_TRUE(SetField(dock, "", "Vertical Align", "3"));
    ExpectAt(dock, {824.0f, 668.0f}, "right, bottom");
}

TEST(DockObjectScene, InAWideSceneOnA4To3WindowTheDefaultsAreTheCroppedRectanglesCorner) {
    // A 1366 x 768 design in a 1024 x 768 window shows (171, 0) to (1195, 768).
    DockGame game({2, {1024, 768}, false}, [](FileBuilder& map) {
        auto scene = map.Add<zk::CWideScene2D>("Wide");
        AddDock(map, scene, "TopLeft", "", "", false);
        AddDock(map, scene, "BottomRight", "1", "3", false);
    });
    ASSERT_TRUE(game.Started());
    auto scene = game.Find<zk::CWideScene2D>("Wide");
    ASSERT_TRUE(scene);
    const zk::SZoomingRect& zone = scene->GetDefaultZoomingRect();
    ASSERT_EQ(zone.Rect[0], 171.0f);
    ASSERT_EQ(zone.Rect[2], 1195.0f);
    game.Frame();
    auto topLeft = game.Find<CDockObject2D>("TopLeft");
    ASSERT_TRUE(topLeft);
    EXPECT_EQ(topLeft->GetPosition(), (vec2{171.0f, 0.0f})) << "the cropped rectangle's left edge, in the scene";
    ExpectAt(topLeft, {0.0f, 0.0f}, "the window's corner");
    auto bottomRight = game.Find<CDockObject2D>("BottomRight");
    ASSERT_TRUE(bottomRight);
    EXPECT_EQ(bottomRight->GetPosition(), (vec2{995.0f, 668.0f}));
    ExpectAt(bottomRight, {824.0f, 668.0f}, "the window's bottom-right corner");
}

// Views of the scene (left, top, right, bottom) and the centre on the
// window that a dock to the screen keeps through them.
struct SZoomCase {
    const char* what;
    float view[4];
};

const SZoomCase kDockZoomCases[] = {
    {"unzoomed", {0.0f, 0.0f, 1024.0f, 768.0f}},
    {"zoomed in twice", {0.0f, 0.0f, 512.0f, 384.0f}},
    {"zoomed in off centre", {300.0f, 100.0f, 556.0f, 292.0f}},
    {"zoomed out", {-512.0f, -384.0f, 1536.0f, 1152.0f}},
};

TEST(DockObjectScreen, CentredOnTheWindowWhateverTheZoom) {
    DockGame game({}, [](FileBuilder& map) { AddDock(map, AddDesignScene(map, "Scene"), "Dock", "2", "", true); });
    ASSERT_TRUE(game.Started());
    auto scene = game.Find<zk::CBaseScene2D>("Scene");
    auto dock = game.Find<CDockObject2D>("Dock");
    ASSERT_TRUE(scene && dock);
    for (const SZoomCase& c : kDockZoomCases) {
        SCOPED_TRACE(c.what);
        ZoomTo(*scene, c.view[0], c.view[1], c.view[2], c.view[3]);
        game.Frame();
        EXPECT_NEAR(CentreOnScreen(*dock).x, 512.0f, 1e-3f);
        EXPECT_NEAR(dock->GetPositionAbsolute().y, 0.0f, 1e-3f) << "the default vertical align is the top";
    }
}

TEST(DockObjectScreen, InAnEditorHierarchyItDocksToTheSceneInstead) {
    DockGame game({}, [](FileBuilder& map) { AddDock(map, AddDesignScene(map, "Scene"), "Dock", "2", "", true); });
    ASSERT_TRUE(game.Started());
    std::shared_ptr<zk::CHierarchy> editor = game.LoadForEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->IsEditorMode());
    auto scene = projecttest::FindAs<zk::CBaseScene2D>(editor, "Scene");
    auto dock = projecttest::FindAs<CDockObject2D>(editor, "Dock");
    ASSERT_TRUE(scene && dock);
    ExpectAt(dock, {412.0f, 0.0f}, "unzoomed, both ways agree");
    ZoomTo(*scene, 0.0f, 0.0f, 512.0f, 384.0f);
    editor->PreRender();
    // The scene point (412, 0) at twice the size; the window's centre would
    // put the 400-pixel-wide object at 312.
    ExpectAt(dock, {824.0f, 0.0f}, "zoomed in twice");

    auto played = game.Find<CDockObject2D>("Dock");
    auto playedScene = game.Find<zk::CBaseScene2D>("Scene");
    ZoomTo(*playedScene, 0.0f, 0.0f, 512.0f, 384.0f);
    game.Frame();
    ExpectAt(played, {312.0f, 0.0f}, "the same map played");
}

TEST(DockObjectWindow, TheProjectsWindowChangeDocksAgain) {
    DockGame game({}, [](FileBuilder& map) { AddDock(map, AddDesignScene(map, "Scene"), "Dock", "1", "3", true); });
    ASSERT_TRUE(game.Started());
    auto dock = game.Find<CDockObject2D>("Dock");
    ASSERT_TRUE(dock);
    ExpectAt(dock, {824.0f, 668.0f}, "the window's corner less the 200 x 100 object");
    // A new width leaves the matrix as it is: nothing docks yet.
    dock->SetWidth(300.0f);
    game.Frame();
    ExpectAt(dock, {824.0f, 668.0f}, "wider, not docked yet");
    game.project->NotifyWindowChanged({1024, 768});
    ExpectAt(dock, {724.0f, 668.0f}, "docked again by the window change");

    // A wider window: after its frame the object's bottom-right corner is
    // the window's, whatever the scene now shows.
    game.project->NotifyWindowChanged({1280, 768});
    game.Frame();
    ASSERT_EQ(zk::CBaseScene2D::GetScreenSize(), (vec2{1280.0f, 768.0f}));
    vec2 corners[4];
    dock->GetGlobalBounds(corners);
    EXPECT_NEAR(corners[3].x, 1280.0f, 1e-3f);
    EXPECT_NEAR(corners[3].y, 768.0f, 1e-3f);
}

}  // namespace
}  // namespace docktest
