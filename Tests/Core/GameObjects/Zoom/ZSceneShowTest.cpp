// Opening and closing zooms in a played map: the events of the scene and
// the contents in their order, the end of the show and of the hide through
// the frames' real scenarios, the frame instances, stacking, a template used
// directly, real clicks on a switcher and beside the zoom, and the queries
// over the loaded zoom scenes.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoomtest {
namespace {

using projecttest::LogCapture;
using zk::CZoomScene;

// The content's "OnShow" and "OnFirstShow" actions log notes.
void ZSceneAddShowNotes(ZoomWorldMap& written) {
    zk::CHierarchyObject* desk = zk::CHierarchyObject::From(projecttest::FindNamed(written.map.Get(), "Desk"));
    ASSERT_TRUE(desk);
    projecttest::AddLogNote(written.map, "OnShow_Note", desk->GetObjectSelf(), "Desk shown");
    projecttest::AddLogNote(written.map, "OnFirstShow_Note", desk->GetObjectSelf(), "Desk first shown");
}

std::string ZSceneParentName(const std::shared_ptr<zk::CHierarchyObject>& object) {
    zk::CHierarchyObject* parent = object ? object->GetParentRaw() : nullptr;
    return parent ? parent->GetName() : "(none)";
}

std::vector<std::string> ZSceneChildNames(const zk::HierarchyObjectPtr& object) {
    std::vector<std::string> names;
    if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
        for (zk::CHierarchyObject* child : held->GetChildren()) names.push_back(child->GetName());
    return names;
}

size_t ZSceneCountEntries(const LogCapture& log, char kind, int level, const std::string& message) {
    size_t count = 0;
    for (const auto& entry : log.Entries())
        count += entry.kind == kind && entry.level == level && entry.message == message;
    return count;
}

TEST(ZSceneShow, AStackOfTwoZoomsFiresItsEventsInOrder) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddShowNotes;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    auto box = game.Content("Box");
    ASSERT_TRUE(zooms && desk && box);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(zooms, {"OnShowFirst", "OnShowNext", "OnHideLast"}));
    for (const auto& content : {desk, box})
        ASSERT_TRUE(heard.Listen(content, {"OnShow", "AfterShow", "OnHiding", "OnHide"}));
    LogCapture log;

    game.Open("Desk", "DeskSpot");
    EXPECT_TRUE(zooms->IsBusyShowing());
    EXPECT_EQ(ZSceneCountEntries(log, 'w', 1, "Showing zoom " + desk->GetPath()), 1u);
    EXPECT_EQ(ZSceneCountEntries(log, 'w', 1, "ShowFirstZoom!"), 1u);
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Zooms.OnShowFirst", "Desk.OnShow"}));
    game.Settle();
    EXPECT_FALSE(zooms->IsBusyShowing());
    EXPECT_TRUE(zooms->IsVisible() && zooms->IsEnabled() && zooms->m_WasVisible);
    auto first = desk->GetZoomFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Zoom_Template_0");
    EXPECT_EQ(ZSceneParentName(first), "ZoomAnimGroup");
    EXPECT_TRUE(desk->IsDescendantOf(first->GetObjectSelf()));
    EXPECT_TRUE(desk->IsActive() && desk->IsEnabled());

    game.Open("Box", "BoxSpot");
    EXPECT_EQ(ZSceneParentName(first), "ZoomBackgroundGroup");
    EXPECT_TRUE(game.Widget("ZoomBackgroundGroup")->IsVisibleLocal());
    ASSERT_TRUE(box->GetZoomFrame());
    EXPECT_EQ(box->GetZoomFrame()->GetName(), "Zoom_Template_1");
    EXPECT_EQ(zooms->GetFrameCounter(), 2);
    game.Settle();
    EXPECT_EQ(CZoomScene::GetOpenedZoomContent(), box);

    std::weak_ptr<zk::CZoomFrame> second = box->GetZoomFrame();
    box->Hide();
    game.Settle();
    EXPECT_TRUE(second.expired()) << "the copy is destroyed after its hide";
    EXPECT_EQ(ZSceneCountEntries(log, 'w', 0, "Moving zoom from background to top.. Zoom_Template_0"), 1u);
    EXPECT_EQ(ZSceneParentName(first), "ZoomAnimGroup");
    EXPECT_EQ(zooms->GetCurrentContent(), desk);
    EXPECT_EQ(ZSceneParentName(box), "ZoomCacheRoot");
    EXPECT_TRUE(zooms->IsVisible());

    desk->Hide();
    game.Settle();
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"Zooms.OnShowFirst", "Desk.OnShow", "Desk.AfterShow", "Zooms.OnShowNext",
                                        "Box.OnShow", "Box.AfterShow", "Box.OnHiding", "Box.OnHide", "Desk.OnHiding",
                                        "Zooms.OnHideLast", "Desk.OnHide"}));
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_FALSE(zooms->IsVisible() || zooms->IsEnabled() || zooms->m_WasVisible);
    EXPECT_EQ(zooms->GetFrameCounter(), 0);
    EXPECT_TRUE(ZSceneChildNames(game.Widget("ZoomAnimGroup")->GetObjectSelf()).empty());
    EXPECT_EQ(ZSceneParentName(desk), "ZoomCacheRoot");
    EXPECT_FALSE(desk->GetZoomFrame());
    EXPECT_EQ(projecttest::LogNotes(log), (std::vector<std::string>{"Desk shown", "Desk first shown"}));

    // A second show: "OnShow" again, "OnFirstShow" no more.
    game.Open("Desk", "DeskSpot");
    game.Settle();
    EXPECT_EQ(desk->GetZoomFrame()->GetName(), "Zoom_Template_0");
    EXPECT_EQ(projecttest::LogNotes(log), (std::vector<std::string>{"Desk shown", "Desk first shown", "Desk shown"}));
}

TEST(ZSceneShow, TheFirstShowStaysDoneInTheSavedGame) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddShowNotes;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    game.Open("Desk", "DeskSpot");
    game.Settle();
    game.Content("Desk")->Hide();
    game.Settle();
    ASSERT_TRUE(game.SaveAndReload());
    LogCapture log;
    ASSERT_TRUE(game.Content("Desk"));
    game.Open("Desk", "DeskSpot");
    game.Settle();
    EXPECT_EQ(game.Zooms()->GetCurrentContent(), game.Content("Desk"));
    EXPECT_EQ(projecttest::LogNotes(log), (std::vector<std::string>{"Desk shown"}));
}

TEST(ZSceneShow, ATemplateThatIsNotClonedIsMovedAndMovedBack) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto popup = game.Frame("Popup_Template");
    auto letter = game.Content("Letter");
    ASSERT_TRUE(popup && letter);
    game.Open("Letter", "LetterSpot");
    game.Settle();
    EXPECT_EQ(letter->GetZoomFrame(), popup);
    EXPECT_EQ(popup->GetName(), "Popup_Template_0");
    EXPECT_EQ(ZSceneParentName(popup), "ZoomAnimGroup");
    EXPECT_EQ(ZSceneParentName(popup->GetSavedParent()), "Zooms");
    EXPECT_EQ(popup->GetSavedParent()->GetName(), "TemplateContainer");
    letter->Hide();
    game.Settle();
    EXPECT_EQ(ZSceneParentName(popup), "TemplateContainer");
    EXPECT_TRUE(popup->GetHierarchyRaw()) << "the template itself stays";
    EXPECT_EQ(popup->GetName(), "Popup_Template") << "with its own name again";
    EXPECT_EQ(ZSceneParentName(letter), "ZoomCacheRoot");
    game.Open("Letter", "LetterSpot");
    EXPECT_EQ(popup->GetName(), "Popup_Template_0");
    game.Settle();
}

TEST(ZSceneShow, AClickOnTheSwitcherOpensAndAClickBesideTheZoomClosesIt) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    game.Click(zk::vec2{150.0f, 340.0f});
    EXPECT_EQ(zooms->GetCurrentContent(), desk) << "DeskSwitcher opens its target";
    game.Settle();
    ASSERT_TRUE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_TRUE(zk::CSceneViewQueries::Any([](zk::ISceneViewQueries& queries) { return queries.IsZoomShown(); }));
    // Beside the content, on the frame's background.
    game.Click(zk::vec2{40.0f, 720.0f});
    game.Settle();
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_FALSE(zk::CSceneViewQueries::Any([](zk::ISceneViewQueries& queries) { return queries.IsZoomShown(); }));
    EXPECT_EQ(ZSceneParentName(desk), "ZoomCacheRoot");
}

// A second zoom scene, listed before the world's own one (it loads first).
void ZSceneAddFirstListedScene(ZoomWorldMap& written) {
    auto other = written.map.Add<CZoomScene>("FirstZooms", written.levelScene);
    ASSERT_TRUE(other);
    other->m_ZoomSceneMigratedFlag = true;
    other->SetVisible(false);
}

TEST(ZSceneShow, TheQueriesAskOnlyTheFirstVisibleScene) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddFirstListedScene;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto first = game.In<CZoomScene>("FirstZooms");
    auto desk = game.Content("Desk");
    ASSERT_TRUE(zooms && first && desk);
    std::vector<std::shared_ptr<CZoomScene>> listed = CZoomScene::GetZoomScenes();
    ASSERT_EQ(listed, (std::vector<std::shared_ptr<CZoomScene>>{first, zooms}));
    // Shown in the second listed scene (a content alone would pick the
    // first scene of the map).
    zooms->ShowZoomContent(desk, false);
    game.Settle();
    ASSERT_EQ(zooms->GetCurrentContent(), desk);
    const std::shared_ptr<zk::CHierarchy> map = game.Current();

    first->SetVisible(true);  // visible, without content
    EXPECT_EQ(CZoomScene::GetVisibleZoomScene(), first);
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_FALSE(CZoomScene::GetOpenedZoomContent());
    EXPECT_EQ(CZoomScene::FindZoomScene(map, true), first);
    EXPECT_FALSE(CZoomScene::GetOpenedZoomContentOf(map));

    first->SetVisible(false);
    EXPECT_EQ(CZoomScene::GetVisibleZoomScene(), zooms);
    EXPECT_TRUE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_EQ(CZoomScene::GetOpenedZoomContent(), desk);
    EXPECT_EQ(CZoomScene::FindZoomScene(map, true), zooms);
    EXPECT_EQ(CZoomScene::FindZoomScene(map, false), first);
    EXPECT_EQ(CZoomScene::GetOpenedZoomContentOf(map), desk);
    EXPECT_FALSE(CZoomScene::FindZoomScene(nullptr, false));
    EXPECT_FALSE(CZoomScene::FindZoomScene(game.project->GetDialogHierarchy(0), false));
}

TEST(ZSceneShow, TheListHoldsEachSceneOnceAndForgetsThoseThatAreGone) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    ASSERT_EQ(CZoomScene::GetZoomScenes(), (std::vector<std::shared_ptr<CZoomScene>>{zooms}));
    zooms->OnLoad();
    EXPECT_EQ(CZoomScene::GetZoomScenes().size(), 1u) << "a second load does not list it twice";
    {
        // A scene that goes without leaving for good.
        std::shared_ptr<zk::CRttiClass> loose;
        CZoomScene::GetStaticTypeInfo()->CreateInstance(loose, zk::MORL_GUID(), "Loose");
        auto scene = zk::rtti_pointer_cast<CZoomScene>(loose);
        ASSERT_TRUE(scene);
        scene->m_ZoomSceneMigratedFlag = true;
        scene->OnLoad();
        EXPECT_EQ(CZoomScene::GetZoomScenes().size(), 2u);
    }
    EXPECT_EQ(CZoomScene::GetZoomScenes(), (std::vector<std::shared_ptr<CZoomScene>>{zooms}));
    game.Open("Desk");
    game.Settle();
    EXPECT_EQ(CZoomScene::GetOpenedZoomContent(), game.Content("Desk"));
}

TEST(ZSceneShow, WithoutAZoomSceneEveryQueryIsEmpty) {
    projecttest::MapGame game([](projecttest::MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Plain", "plain.morlmap");
        projecttest::FileBuilder map;
        projecttest::AddShownScene(map, "PlainScene");
        map.Save(layout.folder, "plain.morlmap");
    });
    ASSERT_TRUE(game.Enter("Plain"));
    EXPECT_TRUE(CZoomScene::GetZoomScenes().empty());
    EXPECT_FALSE(CZoomScene::GetVisibleZoomScene());
    EXPECT_FALSE(CZoomScene::GetOpenedZoomContent());
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_FALSE(CZoomScene::FindZoomScene(game.Current(), false));
    EXPECT_FALSE(CZoomScene::GetOpenedZoomContentOf(game.Current()));
    EXPECT_FALSE(zk::CSceneViewQueries::Any([](zk::ISceneViewQueries& queries) { return queries.IsZoomShown(); }));
}

}  // namespace
}  // namespace zoomtest
