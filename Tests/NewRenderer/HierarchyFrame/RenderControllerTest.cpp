// A hierarchy's render controller: made on the first request, run around
// the root's pre-render; only the highest render order (at least 100)
// renders, render-once sequences go at the end of their frame, sequences
// are removed by name.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <gtest/gtest.h>

namespace frametest {
namespace {

using namespace zk;
using Sequence = std::shared_ptr<RenderController::CRenderSequence>;

class RenderControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Map");
        hierarchy->GetRoot();
    }
    void TearDown() override {
        hierarchy->Finalize();
        ReleaseRenderer();
    }
    Sequence Once(const std::string& name, int order, bool before = false) {
        Sequence sequence = hierarchy->GetRenderController()->CreateSequence();
        sequence->SetName(name);
        sequence->SetRenderOrder(order);
        sequence->SetRenderOnce(true);
        sequence->SetBeforeScene(before);
        return sequence;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Sequence& sequence : hierarchy->GetRenderController()->GetSequences())
            names.push_back(sequence->GetName());
        return names;
    }

    drawtest::CFixedHost host;
    std::shared_ptr<CHierarchy> hierarchy;
};

TEST_F(RenderControllerTest, MadeOnceAndEmpty) {
    std::shared_ptr<CRenderController> controller = hierarchy->GetRenderController();
    ASSERT_TRUE(controller);
    EXPECT_EQ(hierarchy->GetRenderController(), controller);
    EXPECT_TRUE(controller->GetSequences().empty());
    Sequence sequence = controller->CreateSequence();
    EXPECT_EQ(sequence->GetRenderOrder(), 100);
    EXPECT_EQ(sequence->GetName(), "");
    EXPECT_FALSE(sequence->IsRenderOnce() || sequence->IsBeforeScene() || sequence->DropsDefaultPasses() ||
                 sequence->IsFinished());
    EXPECT_EQ(sequence->GetController(), controller);
}

TEST_F(RenderControllerTest, OnlyTheHighestOrderRendersAndOnceMeansOneFrame) {
    ASSERT_TRUE(CreateRenderer(&host, nullptr));
    Once("low", 100);
    Once("mid", 200);
    Once("top", 300, true);
    Once("below", 50);
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < 4; ++frame) {
        hierarchy->Render();
        frames.push_back(Names());
    }
    EXPECT_EQ(frames,
              (std::vector<std::vector<std::string>>{{"low", "mid", "below"}, {"low", "below"}, {"below"}, {"below"}}))
        << "a sequence below 100 never renders: the top order is at least 100";
}

TEST_F(RenderControllerTest, NothingRendersWithoutARenderer) {
    Sequence sequence = Once("waiting", 100);
    hierarchy->PreRender();
    EXPECT_FALSE(sequence->IsFinished());
}

TEST_F(RenderControllerTest, RemovingByNameTakesEverySequenceOfThatName) {
    std::shared_ptr<CRenderController> controller = hierarchy->GetRenderController();
    for (const char* name : {"Blur", "Zoom", "Blur", "blur"}) controller->CreateSequence()->SetName(name);
    EXPECT_EQ(controller->RemoveSequence("Blur"), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zoom", "blur"}));
    EXPECT_EQ(controller->RemoveSequence("none"), 2u);
}

}  // namespace
}  // namespace frametest
