// The minigame and hidden-object test generators in a real project: the
// first enter in a play hierarchy makes the project collect the current
// scene's switchers again (a switcher made after the scene was entered then
// joins the project's list) and sets the saved "Init"; a saved "Init", a
// hierarchy made for editing and a missing project each leave the list as
// it was.

#include "Tests/Core/GameObjects/Filters/FltFilterGame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/TestGenerators/HOTestGenerator.h"
#include "Core/Source/GameObjects/TestGenerators/MinigameTestGenerator.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/RTTI/FunctionTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// The generators under test, driven alike.
struct FltGenerator {
    const char* className;
    bool& (*init)(zk::CHierarchyObject& generator);
};

bool& FltMinigameInit(zk::CHierarchyObject& generator) {
    return static_cast<zk::CMinigameTestGenerator&>(generator).m_Init;
}
bool& FltHOInit(zk::CHierarchyObject& generator) { return static_cast<zk::CHOTestGenerator&>(generator).m_Init; }

const FltGenerator kFltGenerators[] = {{"CMinigameTestGenerator", &FltMinigameInit}, {"CHOTestGenerator", &FltHOInit}};

std::shared_ptr<zk::CHierarchyObject> FltMake(const std::shared_ptr<zk::CHierarchy>& map, const char* className,
                                              const std::string& name, const zk::HierarchyObjectPtr& parent) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject(className, name, parent));
    return made ? zk::rtti_pointer_cast<zk::CHierarchyObject>(made->GetSelf()) : nullptr;
}

bool FltListed(const MapGame& game, const std::string& name) {
    const std::vector<std::shared_ptr<zk::CHierarchySwitcher>> listed = game.project->GetSwitchers();
    return std::any_of(listed.begin(), listed.end(), [&](const auto& switcher) { return switcher->GetName() == name; });
}

// The level holds a switcher known from the enter and, per generator, one
// saved with "Init" set.
FltLevel FltGeneratorLevel() {
    FltLevel level;
    level.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        map.Add<zk::CLocationSwitcher>("Known", scene);
        map.Add<zk::CMinigameTestGenerator>("SavedMinigame", scene)->m_Init = true;
        map.Add<zk::CHOTestGenerator>("SavedHO", scene)->m_Init = true;
    };
    return level;
}

TEST(FltTestGenerators, TheFirstEnterCollectsTheSwitchersAgainOnce) {
    MapGame game(FltLevelLayout(FltGeneratorLevel()));
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    zk::HierarchyObjectPtr scene = FindNamed(map, "Scene");
    ASSERT_TRUE(FltListed(game, "Known"));
    for (const FltGenerator& kind : kFltGenerators) {
        SCOPED_TRACE(kind.className);
        const std::string late = std::string("Late") + kind.className;
        ASSERT_TRUE(FltMake(map, "CLocationSwitcher", late, scene));
        ASSERT_FALSE(FltListed(game, late)) << "made after the scene was entered";
        auto generator = FltMake(map, kind.className, std::string("New") + kind.className, scene);
        ASSERT_TRUE(generator);
        EXPECT_FALSE(kind.init(*generator));
        generator->EnterLocation();
        EXPECT_TRUE(kind.init(*generator));
        EXPECT_TRUE(FltListed(game, late)) << "collected again";
        EXPECT_TRUE(FltListed(game, "Known"));

        const std::string later = std::string("Later") + kind.className;
        ASSERT_TRUE(FltMake(map, "CLocationSwitcher", later, scene));
        generator->EnterLocation();
        EXPECT_FALSE(FltListed(game, later)) << "once per generator";
        EXPECT_TRUE(kind.init(*generator));
    }
}

TEST(FltTestGenerators, ASavedInitNeverAsksForARefresh) {
    MapGame game(FltLevelLayout(FltGeneratorLevel()));
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    auto minigame = game.In<zk::CMinigameTestGenerator>("SavedMinigame");
    auto ho = game.In<zk::CHOTestGenerator>("SavedHO");
    ASSERT_TRUE(minigame && ho);
    EXPECT_TRUE(minigame->m_Init && ho->m_Init) << "loaded from the map file";
    ASSERT_TRUE(FltMake(map, "CLocationSwitcher", "Late", FindNamed(map, "Scene")));
    map->LeaveLocation();
    map->EnterLocation();
    EXPECT_FALSE(FltListed(game, "Late"));
    EXPECT_TRUE(minigame->m_Init && ho->m_Init);
}

TEST(FltTestGenerators, AnEditingHierarchyOrNoProjectLeavesTheListAlone) {
    MapGame game(FltLevelLayout(FltGeneratorLevel()));
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    ASSERT_TRUE(FltMake(map, "CLocationSwitcher", "Late", FindNamed(map, "Scene")));
    for (const FltGenerator& kind : kFltGenerators) {
        SCOPED_TRACE(kind.className);
        // Made for editing, even with the project above it: "Init" stays
        // clear.
        std::shared_ptr<zk::CHierarchy> editing = zk::CMorl::Morl()->CreateHierarchy(true, false);
        editing->SetProject(game.project->GetObjectSelf());
        auto tool = FltMake(editing, kind.className, "Tool", nullptr);
        ASSERT_TRUE(tool);
        tool->EnterLocation();
        EXPECT_FALSE(kind.init(*tool));
        EXPECT_FALSE(FltListed(game, "Late"));
        editing->Finalize();

        // A play hierarchy without a project: "Init" set, no refresh.
        FileBuilder loose;
        auto alone = FltMake(loose.Get(), kind.className, "Alone", nullptr);
        ASSERT_TRUE(alone);
        alone->EnterLocation();
        EXPECT_TRUE(kind.init(*alone));
        EXPECT_FALSE(FltListed(game, "Late"));
    }
    // The same play hierarchy given the project refreshes.
    FileBuilder owned;
    owned.Get()->SetProject(game.project->GetObjectSelf());
    auto generator = FltMake(owned.Get(), "CHOTestGenerator", "Owned", nullptr);
    ASSERT_TRUE(generator);
    generator->EnterLocation();
    EXPECT_TRUE(FltListed(game, "Late"));
}

TEST(FltTestGenerators, TheSwitcherClickMethodIsRegisteredAndDoesNothing) {
    MapGame game(FltLevelLayout(FltGeneratorLevel()));
    ASSERT_TRUE(game.Enter("Level1"));
    auto generator = game.In<zk::CMinigameTestGenerator>("SavedMinigame");
    ASSERT_TRUE(generator);
    const size_t listed = game.project->GetSwitchers().size();
    std::shared_ptr<zk::CFunctionDef> method =
        generator->FindFunction("OnGeneratedSwitcherClicked", zk::GetSignatureOf<void (*)()>());
    ASSERT_TRUE(method) << "registered without arguments or result";
    ASSERT_TRUE(method->IsCallableOn(generator.get()));
    method->Invoke(0, nullptr, generator.get());
    EXPECT_TRUE(generator->m_Init);
    EXPECT_EQ(game.project->GetSwitchers().size(), listed);
}

}  // namespace
}  // namespace projecttest
