// A tutorial shown when its location is left ends there (the operation kept
// with the logic-object base classes); a hidden one is left alone.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace logictest {
namespace {

std::shared_ptr<zk::CTutorialObject> MakeTutorial(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CTutorialObject", name, nullptr));
    return made ? zk::rtti_pointer_cast<zk::CTutorialObject>(made->GetSelf()) : nullptr;
}

TEST(GOTutorialLeave, AShownTutorialIsDeactivatedWhenItsLocationIsLeft) {
    std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Tutorials");
    auto shown = MakeTutorial(map, "Shown");
    auto hidden = MakeTutorial(map, "Hidden");
    ASSERT_TRUE(shown && hidden);
    hidden->SetVisible(false);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(shown, {"OnTutorialDeactivate"}));
    ASSERT_TRUE(heard.Listen(hidden, {"OnTutorialDeactivate"}));
    map->EnterLocation();
    shown->ActivateTutorial();
    ASSERT_TRUE(zk::CTutorialObject::IsAnyTutorialActive());

    map->LeaveLocation();
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Shown.OnTutorialDeactivate"});
    EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());
    map->Finalize();
}

}  // namespace
}  // namespace logictest
