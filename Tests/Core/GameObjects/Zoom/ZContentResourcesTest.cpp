// What zoom contents load and declare: in the zoom world drawn by the null
// renderer over the game's files, the pop-up "Note" (a picture of its own)
// holds its picture only while it is shown, while the zoom "Card" (also
// with a picture, hidden) keeps its picture the whole time; and a project
// opened as the tools open it gets the contents' four mechanics sounds
// declared in its list, which a played project does not.

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using zoomtest::ZoomWorldMap;
using zoomtest::ZoomWorldOptions;
using Names = std::vector<std::string>;

// A content with a picture of its own, hidden, in Level1Scene.
template <class T>
void AddPictured(ZoomWorldMap& written, const std::string& name, const std::string& picture,
                 const std::string& descriptor) {
    auto content =
        projecttest::AddPlaced<T>(written.map, name, written.levelScene, vec2{600.0f, 400.0f}, vec2{64.0f, 64.0f});
    ASSERT_TRUE(content);
    content->SetTextureName(picture);
    content->SetVisible(false);
    CHierarchyObject* group = CHierarchyObject::From(written.zooms->FindChild("Zoom Templates"));
    CHierarchyObject* found = group ? CHierarchyObject::From(group->FindChild(descriptor)) : nullptr;
    ASSERT_TRUE(found);
    content->m_ContentTemplate = found->GetSelf();
}

// The zoom world, drawn by the null renderer over the game's files.
class DrawnZoomWorld : public projecttest::ProjectGame {
public:
    DrawnZoomWorld() {
        const std::string folder = world.Game();
        ZarnelTest::WriteFileBytes(folder + "/note.png", ZarnelTest::SolidPng(8, 8, 0xff0000ffu));
        ZarnelTest::WriteFileBytes(folder + "/card.png", ZarnelTest::SolidPng(8, 8, 0x00ff00ffu));
        options.scenarioSeconds = 0.2f;
        options.extra = [](ZoomWorldMap& written) {
            AddPictured<CPopUpContent>(written, "Note", "note.png", "Popup_Template_Descriptor");
            AddPictured<CZoomContent>(written, "Card", "card.png", "Zoom_Template_Descriptor");
        };
        MapGame::WriteFiles(folder, [this](MapGameLayout& layout) { zoomtest::LayOutZoomWorld(layout, options); });
        world.Start();
        EXPECT_TRUE(UseFileRenderer(1024, 768));
        if (!EnterStartUp()) return;
        MapGame::UseRealProfile();
        project->RequestSwitchTo(Node("Level1"), false);
        Frames(3);
        entered = CurrentNodeName() == "Level1";
    }
    ~DrawnZoomWorld() { Close(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            project->UpdateProject(0.05);
            project->RenderProject();
        }
    }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return projecttest::FindAs<T>(Current(), name);
    }
    // Whether the content's picture is loaded.
    bool PictureLoaded(const std::string& name) const {
        std::shared_ptr<CPanel> content = In<CPanel>(name);
        return content && content->GetImage() && content->GetImage()->IsLoaded();
    }

    ZoomWorldOptions options;
    bool entered = false;
};

TEST(ZContentResources, APopUpHoldsItsPictureOnlyWhileShown) {
    DrawnZoomWorld game;
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(game.Current()->AreResourcesLoaded());
    auto note = game.In<CPopUpContent>("Note");
    ASSERT_TRUE(note && note->GetImage());
    EXPECT_FALSE(game.PictureLoaded("Note")) << "hidden when the map loaded its resources";
    EXPECT_TRUE(game.PictureLoaded("Card")) << "a zoom loads its pictures with the map";

    note->Show(game.In<CWidget>("LetterSpot"));
    game.Frames(8);
    ASSERT_EQ(game.In<CZoomScene>("Zooms")->GetCurrentContent(), note);
    EXPECT_TRUE(note->IsVisible());
    EXPECT_TRUE(game.PictureLoaded("Note"));
    note->Hide();
    game.Frames(8);
    EXPECT_FALSE(note->IsVisible());
    EXPECT_FALSE(game.PictureLoaded("Note")) << "released when it closed";
    EXPECT_TRUE(game.PictureLoaded("Card"));

    // The map's own load of its resources keeps to the same rule.
    game.Current()->UnloadResources();
    game.Current()->LoadResources();
    EXPECT_FALSE(game.PictureLoaded("Note"));
    EXPECT_TRUE(game.PictureLoaded("Card"));
}

// A project whose main menu holds a zoom, a mini zoom and a pop-up, opened
// as the tools or as the game opens it.
class MenuProject : public projecttest::ProjectGame {
public:
    explicit MenuProject(bool tools) {
        // Written before anything is read: the writer's own objects are gone
        // when the project loads.
        Write(world.Game());
        world.Start();
        loaded = EnterStartUp(tools);
    }
    ~MenuProject() { Close(); }
    static void Write(const std::string& folder) {
        projecttest::ProjectBuilder file;
        file.MainMenu();
        file.Add<CProject_MechanicsSounds>("MechanicsSounds");
        FileBuilder menu;
        auto scene = menu.Add<CNonWideScene2D>("MenuScene");
        menu.Add<CZoomContent>("Zoom", scene->GetObjectSelf());
        menu.Add<CZoomContent>("Another", scene->GetObjectSelf());
        menu.Add<CPopUpContent>("Note", scene->GetObjectSelf());
        menu.Save(folder, "menu.morlmap");
        file.SaveProject(folder);
    }
    // The names in the project's list of mechanics sounds, sorted.
    Names Declared() const {
        Names names;
        CHierarchyObject* sounds = CHierarchyObject::From(project->FindChild("MechanicsSounds"));
        CHierarchyObject* list =
            sounds ? CHierarchyObject::From(sounds->FindChild(CProject_MechanicsSounds::kListName)) : nullptr;
        if (list)
            for (CHierarchyObject* entry : list->GetChildren()) names.push_back(entry->GetName());
        std::sort(names.begin(), names.end());
        return names;
    }

    bool loaded = false;
};

TEST(ZContentResources, InAToolHierarchyContentsDeclareTheirSoundsOnce) {
    MenuProject tools(true);
    ASSERT_TRUE(tools.loaded);
    ASSERT_TRUE(tools.Current() && tools.Current()->IsToolHierarchy());
    EXPECT_EQ(tools.Declared(), (Names{"Pop-Up_in_Generic", "Pop-Up_out_Generic", "Zoom_in", "Zoom_out"}))
        << "three contents, one entry per sound";
}

TEST(ZContentResources, APlayedProjectGetsNoDeclarations) {
    MenuProject game(false);
    ASSERT_TRUE(game.loaded);
    ASSERT_TRUE(game.Current() && !game.Current()->IsToolHierarchy());
    EXPECT_TRUE(game.Declared().empty());
}

}  // namespace
}  // namespace zcontenttest
