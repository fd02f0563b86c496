// The resources hierarchy kept in step with the demo game's textures: the
// used, unused and missing folders built from a gathering, settings going
// back into the descriptors, moves with their sub-folders, removals, name
// clashes, the export and the reading back of the used group.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/ProjectObjects/ProjectResources.h"
#include "Core/Source/ResourceInformation/ResourceInformationManager.h"
#include "Core/Source/ResourceInformation/TextureInformationManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"

#include "Tests/Core/ResourceInformation/DemoPictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace consoletest {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using ObjectPtr = std::shared_ptr<zk::CHierarchyObject>;

void AddPanelsToCourtyard(const std::string& gameFolder, const std::string& panels) {
    const std::string path = gameFolder + "/courtyard.morlmap";
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = content.find("      <OBJECT CLASSNAME=\"CPanel\"");
    ASSERT_NE(at, std::string::npos);
    content.insert(at, panels);
    std::ofstream(path, std::ios::binary) << content;
}

std::string PanelNaming(int guidTail, const std::string& name, const std::string& texture) {
    return "      <OBJECT CLASSNAME=\"CPanel\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:1:" + std::to_string(guidTail) +
           "\" NAME=\"" + name + "\">\n        <SCHEMA><PROPERTY NAME=\"Texture Name\">" + texture +
           "</PROPERTY></SCHEMA>\n      </OBJECT>\n";
}

ObjectPtr Child(const ObjectPtr& parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<zk::CHierarchyObject>(parent->FindChild(name)) : nullptr;
}

Names ChildNames(const ObjectPtr& folder) {
    Names names;
    if (folder)
        for (zk::CHierarchyObject* child : folder->GetChildren()) names.push_back(child->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsTextureResource(const ObjectPtr& object) {
    return object && object->IsKindOf(zk::CProject_TextureResource::GetStaticTypeInfo().get());
}

class StartsAndFinishes : public zk::ITextureInformationListener {
public:
    void OnProgress(float percent) override { lastPercent = percent; }
    void OnFinished() override { ++finished; }
    void OnStarted() override { ++started; }
    void OnStatus(const std::string& text) override { lastStatus = text; }
    int started = 0;
    int finished = 0;
    float lastPercent = -1.0f;
    std::string lastStatus;
};

class ResourceHierarchy : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string gameFolder = game.GameFolder();
        fs::create_directories(gameFolder + "/extra");
        fs::copy_file(gameFolder + "/play.png", gameFolder + "/extra/spare.png");
        AddPanelsToCourtyard(gameFolder, PanelNaming(1, "Lost", "lost.png"));
        ASSERT_TRUE(game.Start());
        root = zk::GetEngineRoot();
        ASSERT_TRUE(root);
    }
    void TearDown() override { game.Stop(); }

    std::shared_ptr<zk::CHierarchy> NewHierarchy() { return root->CreateHierarchy(true, false); }
    ObjectPtr TexturesOf(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
        return Child(std::dynamic_pointer_cast<zk::CHierarchyObject>(hierarchy->GetRoot()), "textures");
    }

    DemoConsoleGame game;
    zk::IMorl* root = nullptr;
};

TEST_F(ResourceHierarchy, NewTreeHoldsOneResourcePerTextureInItsGroup) {
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    StartsAndFinishes listener;
    textures->AddListener(&listener);
    std::shared_ptr<zk::CHierarchy> target = NewHierarchy();
    ASSERT_TRUE(target);
    EXPECT_EQ(textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy()), target);
    EXPECT_EQ(listener.started, 1);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_NEAR(listener.lastPercent, 100.0f, 0.01f);
    EXPECT_EQ(listener.lastStatus, "Synchronizing texture resource hierarchies...");

    auto resourcesRoot = std::dynamic_pointer_cast<zk::CHierarchyObject>(target->GetRoot());
    ASSERT_TRUE(resourcesRoot);
    EXPECT_EQ(resourcesRoot->GetClassName(), "CProject_ResourcesRoot");
    EXPECT_EQ(resourcesRoot->GetName(), "resources");
    ObjectPtr folder = TexturesOf(target);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->GetClassName(), "CProject_TextureResources");
    EXPECT_EQ(ChildNames(folder), (Names{"missing", "unused", "used"}));
    EXPECT_EQ(ChildNames(Child(folder, "used")), restest::DemoUsedPictures());
    EXPECT_EQ(ChildNames(Child(folder, "unused")), (Names{"play.png", "spare.png"}));
    EXPECT_EQ(ChildNames(Child(folder, "missing")), (Names{"lost.png"}));
    for (const char* group : {"used", "unused", "missing"}) {
        EXPECT_EQ(Child(folder, group)->GetClassName(), "CProject_TextureResources") << group;
        for (zk::CHierarchyObject* child : Child(folder, group)->GetChildren()) {
            auto resource = dynamic_cast<zk::CProject_TextureResource*>(child);
            ASSERT_TRUE(resource) << child->GetName();
            EXPECT_EQ(resource->m_AtlasCategory, 0);
            EXPECT_FALSE(resource->m_ForceCommonGroup);
            EXPECT_FALSE(resource->m_ExcludeFromAtlas);
            EXPECT_EQ(textures->GetResourceGroup(*child), textures->GetTextureGroup(child->GetName()));
        }
    }

    // Written out and read back: one resources root, and the used group is
    // what a fresh manager learns from it.
    const std::string file = game.Root() + "/resources.morlmap";
    ASSERT_TRUE(target->Save(file, ""));
    std::shared_ptr<zk::IHierarchy> loaded = textures->LoadResourcesHierarchy(file);
    ASSERT_TRUE(loaded);
    std::dynamic_pointer_cast<zk::CHierarchy>(loaded)->Finalize();
    zk::CTextureInformationManager reader(zk::CMorl::Instance()->Link());
    reader.LoadUsedTextures(file);
    Names used;
    for (const auto& [key, descriptor] : reader.GetUsedMap()) used.push_back(key + "=" + descriptor->fileName);
    Names expected;
    for (const std::string& name : restest::DemoUsedPictures()) expected.push_back(name + "=" + name);
    EXPECT_EQ(used, expected);
    EXPECT_EQ(reader.GetTextureGroup("BACK.PNG"), 0);
}

TEST_F(ResourceHierarchy, SynchronisationMovesKeepsSettingsRemovesAndAddsAside) {
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    std::shared_ptr<zk::CHierarchy> target = NewHierarchy();
    textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy());
    ObjectPtr folder = TexturesOf(target);
    ASSERT_TRUE(folder);
    ObjectPtr unused = Child(folder, "unused");
    ObjectPtr used = Child(folder, "used");

    // Someone sorted the unused picture into sub-folders, gave a used one an
    // atlas category, left a resource of a texture nobody has, and keeps a
    // folder (and its first spare name) where a new texture will go.
    ObjectPtr kitchen =
        std::dynamic_pointer_cast<zk::CHierarchyObject>(target->CreateObject("CProject_Group", "Kitchen", unused));
    ObjectPtr walls =
        std::dynamic_pointer_cast<zk::CHierarchyObject>(target->CreateObject("CProject_Group", "Walls", kitchen));
    ASSERT_TRUE(walls);
    ASSERT_TRUE(target->MoveObjectInHierarchy(Child(unused, "play.png"), walls));
    std::dynamic_pointer_cast<zk::CProject_TextureResource>(Child(used, "back.png"))->m_AtlasCategory = 3;
    std::dynamic_pointer_cast<zk::CProject_TextureResource>(Child(used, "back.png"))->m_ExcludeFromAtlas = true;
    target->CreateObject("CProject_TextureResource", "gone.png", used);
    target->CreateObject("CProject_Group", "new.png", used);
    target->CreateObject("CProject_Group", "new.png_1", used);

    // Then the courtyard began to use the sorted picture and a new one, and
    // the spare picture left the disk.
    fs::copy_file(game.GameFolder() + "/back.png", game.GameFolder() + "/new.png");
    fs::remove(game.GameFolder() + "/extra/spare.png");
    AddPanelsToCourtyard(game.GameFolder(), PanelNaming(2, "Sorted", "play.png") + PanelNaming(3, "Fresh", "NEW.png"));
    EXPECT_EQ(textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy()), target);

    // Moved with its sub-folder path; the old path stays behind empty.
    ObjectPtr moved = Child(Child(Child(used, "Kitchen"), "Walls"), "play.png");
    ASSERT_TRUE(IsTextureResource(moved));
    EXPECT_EQ(moved->GetPath(), "resources.textures.used.Kitchen.Walls.play.png");
    EXPECT_EQ(Child(used, "Kitchen")->GetClassName(), "CProject_Group");
    EXPECT_EQ(ChildNames(walls), Names{});
    // The settings went back into the descriptor (category plus one).
    zk::TextureDescriptorPtr back = textures->FindTexture("back.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->atlasCategory, 4);
    EXPECT_TRUE(back->excludeFromAtlas);
    EXPECT_EQ(textures->FindTexture("courtyard.png")->atlasCategory, 1);
    // Gone and vanished textures lose their objects.
    EXPECT_FALSE(Child(used, "gone.png"));
    EXPECT_EQ(ChildNames(unused), (Names{"Kitchen"}));
    // The new texture takes its plain name; the folder that held it steps
    // aside to the first free numbered name.
    Names withNew = restest::DemoUsedPictures();
    withNew.insert(withNew.end(), {"Kitchen", "new.png", "new.png_1", "new.png_2"});
    std::sort(withNew.begin(), withNew.end());
    EXPECT_EQ(ChildNames(used), withNew);
    EXPECT_TRUE(IsTextureResource(Child(used, "new.png")));
    EXPECT_EQ(Child(used, "new.png_2")->GetClassName(), "CProject_Group");
    EXPECT_EQ(ChildNames(Child(folder, "missing")), (Names{"lost.png"}));

    // A third pass changes nothing.
    const Names before = ChildNames(used);
    textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy());
    EXPECT_EQ(ChildNames(used), before);
    EXPECT_EQ(textures->FindTexture("back.png")->atlasCategory, 4);
}

// A group of many siblings (its names looked up through an index): names
// are matched with case for clashes and without it for textures, and a
// clash steps aside to the first free number.
TEST_F(ResourceHierarchy, ManySiblingsKeepCaseRulesAndTheFirstFreeNumber) {
    const std::string bulk = game.GameFolder() + "/bulk";
    fs::create_directories(bulk);
    Names bulkNames;
    for (int i = 0; i < 40; ++i) {
        bulkNames.push_back("bulk_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png");
        fs::copy_file(game.GameFolder() + "/play.png", bulk + "/" + bulkNames.back());
    }
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    std::shared_ptr<zk::CHierarchy> target = NewHierarchy();
    textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy());
    ObjectPtr unused = Child(TexturesOf(target), "unused");
    ASSERT_TRUE(unused);
    ASSERT_EQ(unused->GetChildCount(), 42u);

    // A resource renamed in capitals keeps its texture and settings; folders
    // hold the new texture's name, its first number and a later one, and a
    // capitalised second number.
    ObjectPtr renamed = Child(unused, "bulk_05.png");
    ASSERT_TRUE(renamed);
    renamed->Rename("BULK_05.png");
    std::dynamic_pointer_cast<zk::CProject_TextureResource>(renamed)->m_AtlasCategory = 2;
    for (const char* name : {"extra.png", "extra.png_1", "Extra.png_2", "extra.png_3"})
        ASSERT_TRUE(target->CreateObject("CProject_Group", name, unused));
    fs::copy_file(game.GameFolder() + "/play.png", bulk + "/extra.png");
    textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy());

    Names expected = bulkNames;
    expected.insert(expected.end(), {"BULK_05.png", "Extra.png_2", "extra.png", "extra.png_1", "extra.png_2",
                                     "extra.png_3", "play.png", "spare.png"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ChildNames(unused), expected);
    // The capitalised object is not the lowered name's: that one is made anew.
    EXPECT_TRUE(IsTextureResource(Child(unused, "BULK_05.png")));
    EXPECT_TRUE(IsTextureResource(Child(unused, "bulk_05.png")));
    EXPECT_EQ(textures->FindTexture("bulk_05.png")->atlasCategory, 3);
    EXPECT_TRUE(IsTextureResource(Child(unused, "extra.png")));
    for (const char* name : {"extra.png_1", "Extra.png_2", "extra.png_2", "extra.png_3"})
        EXPECT_EQ(Child(unused, name)->GetClassName(), "CProject_Group") << name;
    EXPECT_EQ(textures->GetResourceGroup(*Child(unused, "BULK_05.png")), 1);
}

TEST_F(ResourceHierarchy, MovesToUnknownGroupsAreRefused) {
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    std::shared_ptr<zk::CHierarchy> target = NewHierarchy();
    textures->PrepareResourcesHierarchy(target, game.project->GetHierarchy());
    ObjectPtr folder = TexturesOf(target);
    ObjectPtr play = Child(Child(folder, "unused"), "play.png");
    ASSERT_TRUE(play);
    for (int group : {-1, 3}) {
        zk::TestSupport::LogCapture log;
        textures->MoveObjectToGroup(folder, group, play);
        EXPECT_TRUE(log.Has('w', "Failed to move resource to given group. Group isn't exist!")) << group;
        EXPECT_EQ(play->GetPath(), "resources.textures.unused.play.png");
    }
    // A textures folder without the group folder is refused the same way.
    target->DestroyObject(Child(folder, "missing"));
    zk::TestSupport::LogCapture log;
    textures->MoveObjectToGroup(folder, 2, play);
    EXPECT_TRUE(log.Has('w', "Failed to move resource to given group. Group isn't exist!"));
    textures->MoveObjectToGroup(folder, 0, play);
    EXPECT_EQ(play->GetPath(), "resources.textures.used.play.png");
}

TEST_F(ResourceHierarchy, UsedListWinsAndAmbiguousFilesAreRefused) {
    // A file with two resources roots is no resources hierarchy.
    std::shared_ptr<zk::CHierarchy> twice = NewHierarchy();
    zk::HierarchyObjectPtr top = twice->GetRoot();
    for (const char* name : {"first", "second"}) {
        zk::HierarchyObjectPtr resources = twice->CreateObject("CProject_ResourcesRoot", name, top);
        zk::HierarchyObjectPtr texturesFolder = twice->CreateObject("CProject_TextureResources", "textures", resources);
        zk::HierarchyObjectPtr usedFolder = twice->CreateObject("CProject_TextureResources", "used", texturesFolder);
        twice->CreateObject("CProject_TextureResource", std::string(name) + ".png", usedFolder);
    }
    const std::string file = game.Root() + "/twice.morlmap";
    ASSERT_TRUE(twice->Save(file, ""));
    twice->Finalize();
    zk::CTextureInformationManager textures(zk::CMorl::Instance()->Link());
    EXPECT_FALSE(textures.LoadResourcesHierarchy(file));
    EXPECT_FALSE(textures.LoadResourcesHierarchy(game.Root() + "/none.morlmap"));
    textures.LoadUsedTextures(file);
    EXPECT_TRUE(textures.GetUsedMap().empty());

    // A used-texture list among the game's files wins over the file given.
    std::ofstream(game.GameFolder() + "/usedtextures.dump")
        << "<used_textures><texture name=\"Back.PNG\"/><texture name=\"\xC3\x84pfel.png\"/></used_textures>";
    game.fileSystem->Rescan(nullptr);
    textures.LoadUsedTextures(file);
    Names used;
    for (const auto& [key, descriptor] : textures.GetUsedMap()) used.push_back(key);
    EXPECT_EQ(used, (Names{"back.png", "\xC3\xA4pfel.png"}));
}

TEST_F(ResourceHierarchy, ExportGoesToTheGameDataFolderAndStaysInside) {
    // The tools run two folders below the one that holds the game's data.
    const fs::path previous = fs::current_path();
    fs::create_directories(game.Root() + "/tools/bin");
    fs::create_directories(game.Root() + "/Game/data/Game");
    ASSERT_EQ(chdir((game.Root() + "/tools/bin").c_str()), 0);
    auto textures = std::make_shared<zk::CTextureInformationManager>(zk::CMorl::Instance()->Link());
    std::shared_ptr<zk::IHierarchy> exported =
        textures->ExportResourcesHierarchy("resources.morlmap", game.project->GetHierarchy());
    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::IHierarchy> climbing =
        textures->ExportResourcesHierarchy("../../../escape.morlmap", game.project->GetHierarchy());
    fs::current_path(previous);

    ASSERT_TRUE(exported);
    const std::string written = game.Root() + "/Game/data/Game/resources.morlmap";
    ASSERT_TRUE(fs::exists(written));
    zk::CTextureInformationManager reader(zk::CMorl::Instance()->Link());
    reader.LoadUsedTextures(written);
    EXPECT_EQ(reader.GetUsedMap().size(), restest::DemoUsedPictures().size());
    EXPECT_TRUE(reader.GetUsedMap().count("mainmenu.png"));
    // The resource information manager learns the used files from it too.
    zk::CResourceInformationManager resources(zk::CMorl::Instance()->Link());
    resources.LoadUsedTextures(written);
    EXPECT_TRUE(resources.IsResourceUsed("courtyard.png"));
    EXPECT_FALSE(resources.IsResourceUsed("play.png"));

    // A name that climbs out of the data folder is not written; the tree is
    // still handed out.
    EXPECT_TRUE(climbing);
    const std::string refusal = "Failed to save hierarchy: ../../../escape.morlmap, in path: ";
    bool refused = false;
    for (const std::string& line : log.Messages('e'))
        refused = refused || (line.rfind(refusal, 0) == 0 && line.size() > refusal.size() + 15 &&
                              line.compare(line.size() - 15, 15, "/Game/data/Game") == 0);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(fs::exists(game.Root() + "/escape.morlmap"));
    EXPECT_FALSE(fs::exists(fs::path(game.Root()).parent_path() / "escape.morlmap"));
}

}  // namespace
}  // namespace consoletest
