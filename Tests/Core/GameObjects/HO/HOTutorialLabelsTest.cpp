// A tutorial shown over a running hidden-object scene: with "HO labels are
// targets" the scene's item labels stay usable while every other widget is
// refused; without it the labels are refused too; closing the tutorial
// lifts the restriction.

#include "Tests/Core/GameObjects/HO/HOLabelWorld.h"

#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>

namespace projecttest {
namespace {

TEST(HOTutorialLabels, TheRunningScenesLabelsTakeInputUnderATutorialOnlyWhenTheyAreItsTargets) {
    for (const bool labelsAreTargets : {false, true}) {
        SCOPED_TRACE(labelsAreTargets ? "HO labels are targets" : "HO labels are not targets");
        LabelShelf shelf;
        ASSERT_TRUE(shelf.entered);
        ASSERT_TRUE(shelf.Start());
        std::shared_ptr<zk::CLabel> label = shelf.LabelOf("Clock");
        std::shared_ptr<zk::CHOItem> coin = shelf.Item("Coin");
        ASSERT_TRUE(label && coin);
        zk::IActiveWidgetsFilter* filter = zk::GetInputWidgetsFilter();
        ASSERT_TRUE(filter);
        ASSERT_TRUE(filter->IsWidgetActive(label));

        auto level = shelf.In<zk::CHierarchyObject>("ShelfLevel");
        ASSERT_TRUE(level);
        auto tutorial = level->CreateChildAs<zk::CTutorialObject>("LabelsTutorial");
        ASSERT_TRUE(tutorial);
        tutorial->m_HOLabelsAreTargets = labelsAreTargets;
        tutorial->SetVisible(false);
        tutorial->ShowTutorial();
        ASSERT_TRUE(tutorial->IsVisible());
        ASSERT_EQ(zk::CTutorialObject::GetActiveTutorial(), tutorial);

        EXPECT_EQ(filter->IsWidgetActive(label), labelsAreTargets);
        EXPECT_FALSE(filter->IsWidgetActive(coin)) << "an item of the scene is no target";

        tutorial->CloseTutorial(true);
        shelf.Frames(20);
        EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());
        EXPECT_TRUE(filter->IsWidgetActive(label));
        EXPECT_TRUE(filter->IsWidgetActive(coin));
    }
}

}  // namespace
}  // namespace projecttest
