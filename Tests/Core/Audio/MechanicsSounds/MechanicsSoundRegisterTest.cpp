// Declaring mechanics sounds: in a hierarchy made for the tools the list
// gets its group and one entry per name, kept when the project is saved; a
// game hierarchy never changes the list.

#include "Tests/Core/Audio/MechanicsSounds/MechanicsSoundsGame.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"

#include <gtest/gtest.h>

namespace mechanicssoundstest {
namespace {

using zk::CProject_MechanicsSounds;

// An empty list: no group, no entries.
MSLayout EmptyList(bool tools) {
    MSLayout layout;
    layout.lists.emplace_back();
    layout.toolHierarchy = tools;
    return layout;
}

// A list whose group the file already has.
MSLayout ListWithGroup(bool tools) {
    MSLayout layout;
    layout.lists.push_back({{"Button_Click", "click.wav"}});
    layout.toolHierarchy = tools;
    return layout;
}

zk::CHierarchyObject* Group(const std::shared_ptr<CProject_MechanicsSounds>& list) {
    return list ? zk::CHierarchyObject::From(list->FindChild(CProject_MechanicsSounds::kListName)) : nullptr;
}

// Names of the group's children, each with its class.
std::vector<std::string> Entries(const std::shared_ptr<CProject_MechanicsSounds>& list) {
    std::vector<std::string> out;
    if (zk::CHierarchyObject* group = Group(list))
        for (zk::CHierarchyObject* child : group->GetChildren())
            out.push_back(child->GetName() + ":" + child->GetClassTypeInfo()->GetName());
    return out;
}

TEST(MechanicsSoundRegister, TheHierarchyFlagsTellToolsFromTheGame) {
    for (const bool tools : {true, false}) {
        MSGame game(EmptyList(tools));
        ASSERT_TRUE(game.project) << tools;
        EXPECT_EQ(game.project->GetOwnerHierarchy()->IsToolHierarchy(), tools);
        ASSERT_TRUE(game.Clicker()) << tools;
        EXPECT_EQ(game.Clicker()->GetOwnerHierarchy()->IsToolHierarchy(), tools) << "maps open as the project did";
    }
}

TEST(MechanicsSoundRegister, AToolHierarchyCreatesTheGroupAndEachEntryOnce) {
    MSGame game(EmptyList(true));
    ASSERT_TRUE(game.project);
    std::shared_ptr<CProject_MechanicsSounds> list = game.List(0);
    ASSERT_TRUE(list);
    ASSERT_FALSE(Group(list));
    game.Clicker()->RegisterMechanicsSound("Button_Over");
    ASSERT_TRUE(Group(list));
    EXPECT_TRUE(Group(list)->GetTemplateFlag());
    EXPECT_TRUE(zk::rtti_is_kind_of<zk::CGroup>(Group(list)));
    game.Clicker()->RegisterMechanicsSound("Button_Over");
    game.Clicker()->RegisterMechanicsSound("Button_Click");
    zk::RegisterMechanicsSound("Button_Click");
    game.Clicker()->RegisterMechanicsSound("button_click");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Button_Over:CMechanicsSound", "Button_Click:CMechanicsSound",
                                                       "button_click:CMechanicsSound"}));
    EXPECT_EQ(list->FindSound("Button_Click")->GetSoundFile(), "");
    // A new entry plays nothing until a designer gives it a file.
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Over"));
    EXPECT_FALSE(list->FindSound("Button_Over")->GetStoredSound());
}

TEST(MechanicsSoundRegister, AnExistingGroupTakesTheNewEntryAndIsMarked) {
    MSGame game(ListWithGroup(true));
    ASSERT_TRUE(game.project);
    std::shared_ptr<CProject_MechanicsSounds> list = game.List(0);
    ASSERT_TRUE(Group(list));
    EXPECT_FALSE(Group(list)->GetTemplateFlag());
    game.Clicker()->RegisterMechanicsSound("Button_Click");
    game.Clicker()->RegisterMechanicsSound("Checkbox_Over");
    EXPECT_TRUE(Group(list)->GetTemplateFlag());
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"Button_Click:CMechanicsSound", "Checkbox_Over:CMechanicsSound"}));
    EXPECT_EQ(list->FindSound("Button_Click")->GetSoundFile(), "click.wav") << "the existing entry is kept";
}

TEST(MechanicsSoundRegister, TheDeclaredEntriesAreSavedWithTheProject) {
    MSGame game(EmptyList(true));
    ASSERT_TRUE(game.project);
    game.Clicker()->RegisterMechanicsSound("Button_Over");
    game.Clicker()->RegisterMechanicsSound("Button_Click");
    ASSERT_TRUE(game.SaveProject());
    ASSERT_TRUE(game.Reload());
    std::shared_ptr<CProject_MechanicsSounds> list = game.List(0);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Button_Over:CMechanicsSound", "Button_Click:CMechanicsSound"}));
    ASSERT_TRUE(Group(list));
    EXPECT_TRUE(Group(list)->GetTemplateFlag());
}

TEST(MechanicsSoundRegister, AGameHierarchyNeverChangesTheList) {
    struct Case {
        const char* what;
        MSLayout layout;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"empty list", EmptyList(false), {}},
        {"list with a group", ListWithGroup(false), {"Button_Click:CMechanicsSound"}},
    };
    for (const Case& c : cases) {
        MSGame game(c.layout);
        ASSERT_TRUE(game.project) << c.what;
        std::shared_ptr<CProject_MechanicsSounds> list = game.List(0);
        const bool hadGroup = Group(list) != nullptr;
        game.Clicker()->RegisterMechanicsSound("Button_Over");
        zk::RegisterMechanicsSound("Button_Over");
        list->RegisterSound("Button_Over");
        EXPECT_EQ(Group(list) != nullptr, hadGroup) << c.what;
        if (hadGroup) {
            EXPECT_FALSE(Group(list)->GetTemplateFlag()) << c.what;
        }
        EXPECT_EQ(Entries(list), c.entries) << c.what;
    }
}

TEST(MechanicsSoundRegister, AToolObjectDeclaresIntoAToolListOnly) {
    // A map the tools opened beside a game's project changes nothing.
    MSGame game(EmptyList(false));
    ASSERT_TRUE(game.project);
    std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(map->IsToolHierarchy());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(map->CreateObject("CGroup", "Tool", map->GetRoot()));
    ASSERT_TRUE(object);
    object->RegisterMechanicsSound("Button_Over");
    EXPECT_FALSE(Group(game.List(0)));
    map->Finalize();
}

TEST(MechanicsSoundRegister, WithoutAListDeclaringDoesNothing) {
    MSLayout layout;
    layout.toolHierarchy = true;
    MSGame game(layout);
    ASSERT_TRUE(game.project);
    EXPECT_FALSE(CProject_MechanicsSounds::GetInstance());
    game.Clicker()->RegisterMechanicsSound("Button_Over");
    zk::RegisterMechanicsSound("Button_Over");
    EXPECT_FALSE(game.project->FindChild(CProject_MechanicsSounds::kListName));
}

}  // namespace
}  // namespace mechanicssoundstest
