// Wide and non-wide scenes on map files the engine's writer made, loaded and
// entered through the real project: the wide scene's design cropped to the
// window's aspect and given whole once the project reports a wide window
// ("OnWindowChanged"); a non-wide scene sized by "Scene Size"; the project's
// deformation override; the wide scene's two backgrounds; and sizes with one
// zero side, which leave a finite view.

#include "Tests/Core/Objects/SceneView/SceneViewWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace projecttest {
namespace {

void ExpectRect(const zk::SViewRect& rect, float left, float top, float right, float bottom) {
    EXPECT_NEAR(rect.Left, left, 0.01f);
    EXPECT_NEAR(rect.Top, top, 0.01f);
    EXPECT_NEAR(rect.Right, right, 0.01f);
    EXPECT_NEAR(rect.Bottom, bottom, 0.01f);
}

TEST(WideScenes, A1366SceneInA4To3WindowShowsItsMiddleAndAWideWindowShowsAllOfIt) {
    SSceneViewLayout layout;
    layout.nativeResolution = 2;
    layout.wide = true;
    SceneViewGame game(layout, {1024, 768});
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->IsEditorFlagSet()) << "a game hierarchy crops the design";
    ExpectRect(scene->GetDesignZoomingRect().GetRect(), 0, 0, 1366, 768);
    ExpectRect(scene->GetAdjustedZoomingRect().GetRect(), 171, 0, 1195, 768);
    ExpectRect(scene->GetViewRect(), 171, 0, 1195, 768);
    // The screen maps the view: the design's x 171 is the window's left edge.
    EXPECT_NEAR(scene->SceneToScreen(zk::vec2{171.0f, 0.0f}).x, 0.0f, 0.01f);

    game.project->NotifyWindowChanged(zk::vec2i{1920, 1080});
    ExpectRect(scene->GetAdjustedZoomingRect().GetRect(), 0, 0, 1366, 768);
    ExpectRect(scene->GetViewRect(), 0, 0, 1366, 768);
    EXPECT_NEAR(scene->SceneToScreen(zk::vec2{1366.0f, 768.0f}).x, 1920.0f, 0.01f);

    // Back to the narrow window: the middle again.
    game.project->NotifyWindowChanged(zk::vec2i{1024, 768});
    ExpectRect(scene->GetViewRect(), 171, 0, 1195, 768);
}

TEST(WideScenes, TheCropFollowsTheWindowBetween4To3AndTheNativeAspect) {
    const struct {
        const char* name;
        zk::vec2i window;
        float left, right;
    } rows[] = {
        {"a 5:4 window keeps the 4:3 floor", {1280, 1024}, 171, 1195},
        {"a 16:10 window", {1280, 800}, 69, 1297},
        {"a 21:9 window stops at the native aspect", {2560, 1080}, 0, 1366},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SSceneViewLayout layout;
        layout.nativeResolution = 2;
        layout.wide = true;
        SceneViewGame game(layout, row.window);
        ASSERT_TRUE(game.Entered());
        auto scene = game.In<zk::CWideScene2D>("Scene");
        ExpectRect(scene->GetAdjustedZoomingRect().GetRect(), row.left, 0, row.right, 768);
    }
}

TEST(NonWideScenes, AnEmptyVisibleRectTakesTheSceneSizeOnLoad) {
    SSceneViewLayout layout;
    layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "", "Scene Size", "1600:900"));
    };
    SceneViewGame game(layout);
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CNonWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    ExpectRect(scene->GetDefaultZoomingRect().GetRect(), 0, 0, 1600, 900);
    EXPECT_EQ(scene->GetDesignResolution(), (zk::vec2{1024.0f, 768.0f}));
    // Deformation is allowed by default: the whole rectangle is shown.
    ExpectRect(scene->GetViewRect(), 0, 0, 1600, 900);
}

TEST(NonWideScenes, TheProjectsDeformationOverrideLetsTheViewTakeAnyAspect) {
    for (bool override : {false, true}) {
        SCOPED_TRACE(override ? "override set" : "override off");
        SSceneViewLayout layout;
        layout.overrideDeformation = override;
        layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
            EXPECT_TRUE(SetField(scene, "Visible rect", "Bottom right", "2048:768"));
            EXPECT_TRUE(SetField(scene, "Visible rect", "Allow deformation", "false"));
        };
        SceneViewGame game(layout);
        ASSERT_TRUE(game.Entered());
        auto scene = game.In<zk::CNonWideScene2D>("Scene");
        EXPECT_EQ(scene->IsDeformationAllowed(), override);
        // Without the override the view keeps 4:3, centred in the rectangle.
        if (override)
            ExpectRect(scene->GetViewRect(), 0, 0, 2048, 768);
        else
            ExpectRect(scene->GetViewRect(), 512, 0, 1536, 768);
    }
}

TEST(NonWideScenes, TheWindowChangeIsABoundMethodThatUnzooms) {
    SSceneViewLayout layout;
    layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "Visible rect", "Bottom right", "1024:768"));
    };
    SceneViewGame game(layout);
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CNonWideScene2D>("Scene");
    auto method = scene->GetClassTypeInfo()->FindFunction("OnWindowChanged", nullptr);
    ASSERT_TRUE(method);
    EXPECT_EQ(method->GetArgumentCount(), 1u);
    scene->ZoomToRect(zk::SViewRect{100, 100, 612, 484}, zk::vec2{512, 384}, 0.0f, 1);
    ExpectRect(scene->GetViewRect(), 100, 100, 612, 484);
    game.project->NotifyWindowChanged(zk::vec2i{1024, 768});
    ExpectRect(scene->GetViewRect(), 0, 0, 1024, 768);
}

TEST(WideScenes, CurrentBackgroundIsClampedAndPicksTheImageShown) {
    SSceneViewLayout layout;
    layout.wide = true;
    layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "", "Background Texture", "day.png"));
        EXPECT_TRUE(SetField(scene, "", "Alternative Background", "night.png"));
    };
    SceneViewGame game(layout);
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    std::shared_ptr<zk::IGfxImage2D> image = scene->GetBackgroundImage();
    ASSERT_TRUE(image) << "the null renderer makes the background image";
    EXPECT_EQ(image->GetTextureName(), "day.png");
    // Drawn with the scene: listed in its renderer-side scene.
    auto* gfxScene = dynamic_cast<zk::CGfxScene*>(scene->GetGfxScene().get());
    ASSERT_TRUE(gfxScene);
    const auto& listed = gfxScene->GetObjects();
    EXPECT_NE(std::find(listed.begin(), listed.end(), dynamic_cast<zk::CGfxObject*>(image.get())), listed.end());
    EXPECT_FLOAT_EQ(image->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 768.0f);

    const struct {
        int set;
        int stored;
        const char* shown;
    } rows[] = {{5, 1, "night.png"}, {-2, 0, "day.png"}, {1, 1, "night.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        scene->SetCurrentBackground(row.set);
        EXPECT_EQ(scene->GetCurrentBackground(), row.stored);
        ASSERT_TRUE(scene->GetBackgroundImage());
        EXPECT_EQ(scene->GetBackgroundImage()->GetTextureName(), row.shown);
    }
    scene->SwapBackground();
    EXPECT_EQ(scene->GetCurrentBackground(), 0);
    EXPECT_EQ(scene->GetBackgroundImage()->GetTextureName(), "day.png");
    // An empty file takes the image away.
    ASSERT_TRUE(scene->FindProperty("Background Texture", "")->SetString(""));
    EXPECT_FALSE(scene->GetBackgroundImage());
}

TEST(WideScenes, TheFieldTableHasTheZoomOptionsAndTheBackgrounds) {
    const zk::ClassTypeInfoPtr& type = zk::CWideScene2D::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    const struct {
        const char* fullName;
        const char* description;
    } rows[] = {
        {"Zooming options.Max zoom", ""},
        {"Zooming options.Max zoom factor", ""},
        {"Zooming options.Allow user dragging", ""},
        {"Zooming options.Allow user zooming", ""},
        {"Background Texture", "A filename of the texture to use as the scene's background."},
        {"Alternative Background", "A filename of the texture to use as the scene's alternative background."},
        {"Current Background", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fullName);
        zk::FieldPtr field = type->FindField(row.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetDescription(), row.description);
    }
    EXPECT_TRUE(type->FindFunction("OnWindowChanged", nullptr));
}

TEST(WideScenes, TheFieldsComeBackThroughTheMapFileAndItsTwin) {
    ExpectTextFieldsComeBack(zk::CWideScene2D::GetStaticTypeInfo(), {{"Zooming options.Max zoom", "1"},
                                                                     {"Zooming options.Max zoom factor", "2.5"},
                                                                     {"Zooming options.Allow user dragging", "0"},
                                                                     {"Zooming options.Allow user zooming", "0"},
                                                                     {"Background Texture", "day.png"},
                                                                     {"Alternative Background", "night.png"},
                                                                     {"Current Background", "1"}});
    EXPECT_TRUE(IsResourceNameField(zk::CWideScene2D::GetStaticTypeInfo(), "Background Texture"));
    EXPECT_TRUE(IsResourceNameField(zk::CWideScene2D::GetStaticTypeInfo(), "Alternative Background"));
}

TEST(NonWideScenes, TheFieldsComeBackThroughTheMapFileAndItsTwin) {
    ExpectTextFieldsComeBack(zk::CNonWideScene2D::GetStaticTypeInfo(), {{"Visible rect.Top left", "10:20"},
                                                                        {"Visible rect.Bottom right", "1610:920"},
                                                                        {"Visible rect.Allow deformation", "0"},
                                                                        {"Visible rect.Start position align", "0:1"},
                                                                        {"Zooming options.Max zoom", "1"},
                                                                        {"Zooming options.Max zoom factor", "3"},
                                                                        {"Zooming options.Allow user dragging", "0"},
                                                                        {"Zooming options.Allow user zooming", "0"}});
}

TEST(WideScenes, ResetDesignRectTakesTheDesignResolutionOrTheSceneSize) {
    SSceneViewLayout layout;
    layout.nativeResolution = 1;
    layout.wide = true;
    SceneViewGame game(layout);
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    ExpectRect(scene->GetDesignZoomingRect().GetRect(), 0, 0, 1280, 768);
    scene->SetSceneSize(zk::vec2{2000.0f, 1000.0f});
    scene->ResetDesignRect();
    ExpectRect(scene->GetDesignZoomingRect().GetRect(), 0, 0, 2000, 1000);
    scene->SetSceneSize(zk::vec2{0.0f, 0.0f});
    scene->ResetDesignRect();
    ExpectRect(scene->GetDesignZoomingRect().GetRect(), 0, 0, 1280, 768);
}

// In an editor hierarchy the zoom properties' enabled states follow the
// fields, and a wide scene keeps its whole design; a game hierarchy leaves
// the states alone.
TEST(SceneEditing, TheZoomPropertiesFollowTheFieldsInAnEditorHierarchy) {
    SceneViewGame game(SSceneViewLayout{});
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CHierarchy> editor = ZarnelTest::MakeHierarchy("Editing", true);
    ASSERT_TRUE(editor && editor->IsEditorMode());
    auto made = [&](const zk::ClassTypeInfoPtr& type) {
        return zk::CHierarchyObject::From(editor->CreateObject(type, "Scene", editor->GetRoot()))->GetSelf();
    };
    auto narrow = zk::rtti_pointer_cast<zk::CNonWideScene2D>(made(zk::CNonWideScene2D::GetStaticTypeInfo()));
    ASSERT_TRUE(narrow);
    EXPECT_FALSE(narrow->IsMaxZoomFactorPropertyEnabled());
    EXPECT_FALSE(narrow->IsStartPositionAlignPropertyEnabled()) << "deformation is allowed";
    ASSERT_TRUE(narrow->FindProperty("Max zoom", "Zooming options")->SetInt32(1));
    EXPECT_TRUE(narrow->IsMaxZoomFactorPropertyEnabled());
    ASSERT_TRUE(narrow->FindProperty("Allow deformation", "Visible rect")->SetBool(false));
    EXPECT_TRUE(narrow->IsStartPositionAlignPropertyEnabled());

    auto wide = zk::rtti_pointer_cast<zk::CWideScene2D>(made(zk::CWideScene2D::GetStaticTypeInfo()));
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->IsEditorFlagSet());
    EXPECT_EQ(&wide->GetDefaultZoomingRect(), &wide->GetDesignZoomingRect());
    ASSERT_TRUE(wide->FindProperty("Max zoom", "Zooming options")->SetInt32(1));
    EXPECT_TRUE(wide->IsMaxZoomFactorPropertyEnabled());

    auto played = game.In<zk::CNonWideScene2D>("Scene");
    ASSERT_TRUE(played->FindProperty("Max zoom", "Zooming options")->SetInt32(1));
    EXPECT_FALSE(played->IsMaxZoomFactorPropertyEnabled()) << "not refreshed outside the editor";
    editor->Finalize();
}

TEST(SceneSizes, ASizeWithOneZeroSideLeavesAFiniteView) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "non-wide");
        LogCapture log;
        SSceneViewLayout layout;
        layout.wide = wide;
        layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
            EXPECT_TRUE(SetField(scene, "", "Scene Size", "1600:0"));
        };
        SceneViewGame game(layout);
        ASSERT_TRUE(game.Entered());
        auto scene = game.Scene();
        ASSERT_TRUE(scene);
        const zk::matrix4& view = scene->GetTransformation();
        for (float value : view.m) EXPECT_TRUE(std::isfinite(value));
        EXPECT_GT(scene->GetViewSize().x, 0.0f);
        EXPECT_GT(scene->GetViewSize().y, 0.0f);
        EXPECT_FALSE(log.Messages('w').empty()) << "the empty region is reported";
    }
}

}  // namespace
}  // namespace projecttest
