// The delayed-resource widget on hierarchies loaded from both stored forms,
// its textures' file opens read from the renderer's file layer: while it is
// hidden the hierarchy's resource loading loads nothing below it; shown, the
// subtree loads once, as many files as a like subtree beside it, with one
// "Delayed Load Resources <path>" line; a nested delayed widget keeps its
// own subtree; unloading makes it wait again; in an editor hierarchy nothing
// is delayed.

#include "Core/Source/Widgets/DelayedResourceWidget.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetClasses.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace smallwidgettest {
namespace {

using zk::TestSupport::LogCapture;

uint32_t OpenedFiles() { return CGfxFileSystem::GetInstance()->GetOpenCount(); }

// Scene: "Near" (a visible widget) holding two textured panels and a probe,
// and "Delayed" (hidden) holding the same: one panel at once and one below a
// plain widget, next to the probe. The textures are named with the prefix.
void BuildDelayedSceneWith(CHierarchy& h, const HierarchyObjectPtr& scene, const std::string& prefix) {
    HierarchyObjectPtr nearWidget = AddWidget(h, "CWidget", "Near", scene, {0, 0});
    ASSERT_TRUE(AddPanel(h, "NearA", nearWidget, prefix + kTextures[0]));
    HierarchyObjectPtr nearInner = AddWidget(h, "CWidget", "NearInner", nearWidget, {0, 0});
    ASSERT_TRUE(AddPanel(h, "NearB", nearInner, prefix + kTextures[1]));
    ASSERT_TRUE(AddWidget(h, "CSWResourceProbe", "NearProbe", nearInner, {0, 0}));
    std::shared_ptr<CHierarchyObject2D> delayed = AddWidget(h, "CDelayedResourceWidget", "Delayed", scene, {0, 0});
    ASSERT_TRUE(delayed);
    delayed->SetVisible(false);
    ASSERT_TRUE(AddPanel(h, "DelayedA", delayed, prefix + kTextures[2]));
    HierarchyObjectPtr inner = AddWidget(h, "CWidget", "DelayedInner", delayed, {0, 0});
    ASSERT_TRUE(AddPanel(h, "DelayedB", inner, prefix + kTextures[3]));
    ASSERT_TRUE(AddWidget(h, "CSWResourceProbe", "DelayedProbe", inner, {0, 0}));
}

void BuildDelayedScene(CHierarchy& h, const HierarchyObjectPtr& scene) { BuildDelayedSceneWith(h, scene, ""); }

class DelayedResourceTest : public SmallWidgetWorld {
protected:
    bool Loaded(const std::string& panel) {
        std::shared_ptr<CPanel> found = Find<CPanel>(panel);
        EXPECT_TRUE(found && found->GetImage()) << panel;
        return found && found->GetImage() && found->GetImage()->IsLoaded();
    }
    std::string Message() { return "Delayed Load Resources " + Find<CDelayedResourceWidget>("Delayed")->GetPath(); }
};

TEST_F(DelayedResourceTest, HiddenNothingBelowLoadsShownTheSubtreeLoadsOnce) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(FormName(form));
        LogCapture log;
        const std::string prefix = form == EStoredForm::kMapFile ? "" : kTwinTextureFolder;
        ASSERT_TRUE(
            Load([&prefix](CHierarchy& h, const HierarchyObjectPtr& scene) { BuildDelayedSceneWith(h, scene, prefix); },
                 form));
        auto delayed = Find<CDelayedResourceWidget>("Delayed");
        auto nearProbe = Find<CSWResourceProbe>("NearProbe");
        auto delayedProbe = Find<CSWResourceProbe>("DelayedProbe");
        ASSERT_TRUE(delayed && nearProbe && delayedProbe);
        EXPECT_TRUE(delayed->IsResourceDelayed());

        const uint32_t beforeLoad = OpenedFiles();
        hierarchy->LoadResources();
        const uint32_t nearOpens = OpenedFiles() - beforeLoad;
        EXPECT_GT(nearOpens, 0u) << "the near subtree reads its textures";
        EXPECT_TRUE(Loaded("NearA"));
        EXPECT_TRUE(Loaded("NearB"));
        EXPECT_FALSE(Loaded("DelayedA"));
        EXPECT_FALSE(Loaded("DelayedB"));
        EXPECT_EQ(nearProbe->m_Loads, 1);
        EXPECT_EQ(nearProbe->m_LoadNotices, 1);
        EXPECT_EQ(delayedProbe->m_Loads, 0);
        EXPECT_EQ(delayedProbe->m_LoadNotices, 0);
        EXPECT_TRUE(delayed->AreResourcesPending());
        EXPECT_EQ(log.Count(Message()), 0u);

        const uint32_t beforeShow = OpenedFiles();
        delayed->Show();
        EXPECT_EQ(OpenedFiles() - beforeShow, nearOpens) << "the same textures' worth of files as the near subtree";
        EXPECT_TRUE(Loaded("DelayedA"));
        EXPECT_TRUE(Loaded("DelayedB"));
        EXPECT_EQ(delayedProbe->m_Loads, 1);
        EXPECT_EQ(delayedProbe->m_LoadNotices, 1);
        EXPECT_FALSE(delayed->AreResourcesPending());
        EXPECT_EQ(log.Count(Message()), 1u);

        // Shown again: nothing more loads, nothing more is logged.
        const uint32_t beforeAgain = OpenedFiles();
        delayed->Hide();
        delayed->Show();
        hierarchy->Update(1.0f / 60.0f);
        EXPECT_EQ(OpenedFiles(), beforeAgain);
        EXPECT_EQ(delayedProbe->m_Loads, 1);
        EXPECT_EQ(log.Count(Message()), 1u);
    }
}

TEST_F(DelayedResourceTest, ShowingAParentReachesTheWidget) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CHierarchyObject2D> holder = AddWidget(h, "CWidget", "Holder", scene, {0, 0});
            ASSERT_TRUE(holder);
            holder->SetVisible(false);
            HierarchyObjectPtr delayed = AddWidget(h, "CDelayedResourceWidget", "Delayed", holder, {0, 0});
            ASSERT_TRUE(AddPanel(h, "DelayedA", delayed, kTextures[2]));
        },
        EStoredForm::kBinaryTwin));
    LogCapture log;
    hierarchy->LoadResources();
    EXPECT_FALSE(Loaded("DelayedA"));
    Find<CWidget>("Holder")->Show();
    EXPECT_TRUE(Loaded("DelayedA"));
    EXPECT_EQ(log.Count(Message()), 1u);
}

TEST_F(DelayedResourceTest, ANestedDelayedWidgetKeepsItsOwnSubtree) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CHierarchyObject2D> delayed =
                AddWidget(h, "CDelayedResourceWidget", "Delayed", scene, {0, 0});
            delayed->SetVisible(false);
            ASSERT_TRUE(AddPanel(h, "DelayedA", delayed, kTextures[2]));
            std::shared_ptr<CHierarchyObject2D> nested =
                AddWidget(h, "CDelayedResourceWidget", "Nested", delayed, {0, 0});
            nested->SetVisible(false);
            ASSERT_TRUE(AddPanel(h, "NestedPanel", nested, kTextures[4]));
            ASSERT_TRUE(AddWidget(h, "CSWResourceProbe", "NestedProbe", nested, {0, 0}));
        },
        EStoredForm::kMapFile));
    LogCapture log;
    hierarchy->LoadResources();
    auto nested = Find<CDelayedResourceWidget>("Nested");
    auto probe = Find<CSWResourceProbe>("NestedProbe");
    ASSERT_TRUE(nested && probe);
    Find<CDelayedResourceWidget>("Delayed")->Show();
    EXPECT_TRUE(Loaded("DelayedA"));
    EXPECT_FALSE(Loaded("NestedPanel"));
    EXPECT_TRUE(nested->AreResourcesPending());
    EXPECT_EQ(probe->m_Loads, 0);
    nested->Show();
    EXPECT_TRUE(Loaded("NestedPanel"));
    EXPECT_EQ(probe->m_Loads, 1);
    EXPECT_EQ(probe->m_LoadNotices, 1);
    EXPECT_EQ(log.Count(Message()), 1u);
    EXPECT_EQ(log.Count("Delayed Load Resources " + nested->GetPath()), 1u);
}

TEST_F(DelayedResourceTest, UnloadingMakesItWaitAndAVisibleWidgetLoadsAtOnce) {
    ASSERT_TRUE(Load(BuildDelayedScene, EStoredForm::kMapFile));
    LogCapture log;
    auto delayed = Find<CDelayedResourceWidget>("Delayed");
    ASSERT_TRUE(delayed);
    hierarchy->LoadResources();
    delayed->Show();
    ASSERT_TRUE(Loaded("DelayedB"));
    hierarchy->UnloadResources();
    EXPECT_FALSE(Loaded("DelayedB"));
    EXPECT_FALSE(delayed->AreResourcesPending());
    // Visible when the resources load again: the subtree comes at once.
    hierarchy->LoadResources();
    EXPECT_TRUE(Loaded("DelayedB"));
    EXPECT_EQ(Find<CSWResourceProbe>("DelayedProbe")->m_Loads, 2);
    EXPECT_EQ(log.Count(Message()), 2u);
}

TEST_F(DelayedResourceTest, AnEditorHierarchyDelaysNothing) {
    ASSERT_TRUE(Load(BuildDelayedScene, EStoredForm::kMapFile, true));
    LogCapture log;
    auto delayed = Find<CDelayedResourceWidget>("Delayed");
    ASSERT_TRUE(delayed);
    EXPECT_FALSE(delayed->IsResourceDelayed());
    hierarchy->LoadResources();
    EXPECT_TRUE(Loaded("DelayedA"));
    EXPECT_TRUE(Loaded("DelayedB"));
    EXPECT_EQ(Find<CSWResourceProbe>("DelayedProbe")->m_Loads, 1);
    EXPECT_EQ(log.Count(Message()), 0u);
}

}  // namespace
}  // namespace smallwidgettest
