// The render actions on maps written and loaded by the engine over the null
// renderer: the blur takes its named target from pool 0 and its scratch
// target of the final width and reduced height from pool 1, lays the scenes
// into the reduced corner through a scale view, keeps both targets while
// the sizes hold, and refuses what it cannot draw; the render-to-texture
// action asks the scene it names for its texture at a held downscale.

#include "Core/Source/GameObjects/Actions/Render/RenderBlurAction.h"
#include "Core/Source/GameObjects/Actions/Render/RenderToTextureAction.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace renderactionstest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;

// Scenes "Scene" (800 x 600) and "Second", and the blur "OnClick_blur" on
// "Owner" drawing them into "Backdrop".
class BlurActionMap : public ::testing::Test {
public:
    void Load(const std::vector<std::pair<std::string, std::string>>& fields = {}, bool withScenes = true,
              const std::string& name = "Backdrop") {
        auto scene = world.Add("CBaseScene2D", "Scene");
        auto second = world.Add("CBaseScene2D", "Second");
        ASSERT_TRUE(world.Set(scene, "Scene Size", "800:600"));
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add("CRenderBlurAction", "OnClick_blur", owner);
        ASSERT_TRUE(action);
        if (!name.empty()) ASSERT_TRUE(world.Set(action, "Render Target Name", name));
        if (withScenes) {
            CHierarchyObject* held = CHierarchyObject::From(action);
            auto blur = rtti_pointer_cast<CRenderBlurAction>(held->GetSelf());
            blur->m_TargetScene = {CHierarchyObject::From(scene)->GetSelf(), CHierarchyObject::From(second)->GetSelf()};
        }
        for (const auto& [field, text] : fields) ASSERT_TRUE(world.Set(action, field, text)) << field;
        map = world.SaveAndLoad("blur.morlmap");
        ASSERT_TRUE(map);
        blur = world.FindAs<CRenderBlurAction>("OnClick_blur");
        ASSERT_TRUE(blur);
    }
    bool Fire() { return CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"); }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CRenderBlurAction> blur;
};

TEST_F(BlurActionMap, TakesItsTargetsFromThePoolsAndLaysTheScenesIntoTheReducedCorner) {
    Load({{"Downscaled X", "200"}, {"Downscaled Y", "150"}, {"Final X", "400"}, {"Final Y", "300"}});
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(blur, {"OnFired"}));
    ASSERT_TRUE(Fire());
    EXPECT_EQ(heard.Heard().size(), 1u);
    std::shared_ptr<IGfxRenderTexture> target = blur->GetTarget();
    std::shared_ptr<IGfxRenderTexture> scratch = blur->GetScratch();
    ASSERT_TRUE(target && scratch);
    EXPECT_EQ(*target->GetName(), "Backdrop");
    EXPECT_EQ(target->GetWidth(), 400u);
    EXPECT_EQ(target->GetHeight(), 300u);
    EXPECT_EQ(*scratch->GetName(), "__BLUR_TMP");
    EXPECT_EQ(scratch->GetWidth(), 400u) << "the scratch target has the final width";
    EXPECT_EQ(scratch->GetHeight(), 150u) << "and the reduced height";
    // The pools hand the same live targets out again.
    EXPECT_EQ(GetCachedRenderTarget("Backdrop", 400, 300, CRenderBlurAction::kTargetPool, 0), target);
    EXPECT_EQ(GetCachedRenderTarget("__BLUR_TMP", 400, 150, CRenderBlurAction::kScratchPool, 0), scratch);
    // The first scene's 800 x 600 land in the 200 x 150 corner.
    auto* facade = dynamic_cast<CGfxRenderTarget*>(target.get());
    ASSERT_TRUE(facade && facade->GetViewMatrix());
    EXPECT_FLOAT_EQ(facade->GetViewMatrix()->m[0], 0.25f);
    EXPECT_FLOAT_EQ(facade->GetViewMatrix()->m[5], 0.25f);
    EXPECT_FLOAT_EQ(facade->GetViewMatrix()->m[10], 1.0f);
}

TEST_F(BlurActionMap, KeepsItsTargetsWhileTheSizesHoldAndTakesNewOnesWhenTheyChange) {
    Load();
    ASSERT_TRUE(Fire());
    std::shared_ptr<IGfxRenderTexture> target = blur->GetTarget();
    std::shared_ptr<IGfxRenderTexture> scratch = blur->GetScratch();
    ASSERT_TRUE(target && scratch);
    EXPECT_EQ(target->GetWidth(), 320u);
    EXPECT_EQ(target->GetHeight(), 240u);
    ASSERT_TRUE(Fire());
    EXPECT_EQ(blur->GetTarget(), target);
    EXPECT_EQ(blur->GetScratch(), scratch);
    blur->m_FinalY = 120;
    ASSERT_TRUE(Fire());
    EXPECT_NE(blur->GetTarget(), target);
    EXPECT_EQ(blur->GetTarget()->GetHeight(), 120u);
    EXPECT_EQ(blur->GetScratch(), scratch) << "the scratch size did not change";
    blur->m_DownscaledY = 60;
    ASSERT_TRUE(Fire());
    EXPECT_EQ(blur->GetScratch()->GetHeight(), 60u);
}

TEST(BlurAction, RefusesWhatItCannotDraw) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> fields;
        bool withScenes;
        std::string name;
        bool deleteFirst;
        bool logged;
    } rows[] = {
        {"no target name", {}, true, "", false, false},
        {"no scenes", {}, false, "Backdrop", false, false},
        {"the first scene deleted", {}, true, "Backdrop", true, false},
        {"a zero width", {{"Downscaled X", "0"}}, true, "Backdrop", false, true},
        {"a negative height", {{"Final Y", "-5"}}, true, "Backdrop", false, true},
        {"above the largest texture", {{"Final X", "100000"}}, true, "Backdrop", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        struct Map : BlurActionMap {
            void TestBody() override {}
        } map;
        map.Load(row.fields, row.withScenes, row.name);
        if (row.deleteFirst) map.map->DestroyObject(map.world.Find("Scene"));
        LogLines log;
        EXPECT_FALSE(map.Fire());
        EXPECT_FALSE(map.blur->GetTarget());
        EXPECT_EQ(log.Errors().size(), row.logged ? 1u : 0u);
        if (row.logged && !log.Errors().empty())
            EXPECT_NE(log.Errors()[0].find("RenderBlurAction " + map.blur->GetPath()), std::string::npos)
                << log.Errors()[0];
    }
}

TEST(RenderToTextureAction, AsksTheNamedSceneForItsTextureAtAHeldDownscale) {
    const struct {
        const char* what;
        const char* downscale;
        const char* name;
        int32_t expected;  // 0: no scene asked
    } rows[] = {
        {"a downscale of 4", "4", "Shot", 4},
        {"40 is held to 16", "40", "Shot", 16},
        {"0 is held to 1", "0", "Shot", 1},
        {"no scene of the name", "4", "Nothing", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ActionWorld world;
        auto plain = world.Add("CBaseScene2D", "Plain");
        auto shot = world.Add("CBaseScene2D", "ShotScene");
        ASSERT_TRUE(plain && world.Set(shot, "Render Texture Name", "Shot"));
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add("CRenderToTextureAction", "OnClick_shot", owner);
        ASSERT_TRUE(world.Set(action, "Render Texture Downscale", row.downscale));
        ASSERT_TRUE(world.Set(action, "Texture Name", row.name));
        ASSERT_TRUE(world.SaveAndLoad());
        EXPECT_TRUE(CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick")) << "true in every case";
        auto scene = world.FindAs<CBaseScene2D>("ShotScene");
        EXPECT_EQ(scene->IsRenderTextureRequested(), row.expected != 0);
        if (row.expected) EXPECT_EQ(scene->GetRenderTextureDownscale(), row.expected);
        EXPECT_FALSE(world.FindAs<CBaseScene2D>("Plain")->IsRenderTextureRequested());
    }
    for (const char* name : {"CRenderBlurAction", "CRenderToTextureAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace renderactionstest
