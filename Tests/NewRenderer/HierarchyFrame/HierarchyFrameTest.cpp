// A hierarchy's render: without a renderer nothing happens; with one, the
// tree pre-renders with the order counter started at 1, the registered
// render targets are handed to the renderer in list order, and the renderer
// draws the frame.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFrame.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

namespace frametest {

using namespace zk;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records the order number it draws when pre-rendered.
class CFrameProbe : public CHierarchyObject {
    ZK_RTTI_CLASS(CFrameProbe)

public:
    void PreRender() override {
        std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
        Journal().push_back("prerender " + GetName() + " " +
                            (renderer ? std::to_string(renderer->NextOrderNumber()) : std::string("-")));
        CHierarchyObject::PreRender();
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFrameProbe, CHierarchyObject, 0)

namespace {

class CJournalRenderer : public CGfxRenderer {
public:
    bool Render() override {
        Journal().push_back("render");
        return CGfxRenderer::Render();
    }
};

// A target that notes when it is handed to the renderer for the frame.
class CJournalTarget : public IGfxRenderTarget {
public:
    explicit CJournalTarget(std::string name) : m_Name(std::move(name)) {}
    bool Register() override {
        Journal().push_back("register " + m_Name);
        return true;
    }
    bool Attach(const std::shared_ptr<void>&) override { return false; }
    bool Detach(const std::shared_ptr<void>&) override { return false; }
    bool GetStatus() const override { return true; }
    unsigned GetWidth() const override { return 16; }
    unsigned GetHeight() const override { return 16; }
    bool GetFlag() const override { return false; }
    bool SetFlag(bool) override { return false; }
    uint32_t GetTag() const override { return 0; }
    bool SetTag(uint32_t) override { return false; }
    bool IsCreated() const override { return true; }

private:
    std::string m_Name;
};

class CHolder : public IRenderTargetHolder {
public:
    explicit CHolder(std::shared_ptr<IGfxRenderTarget> target) : m_Target(std::move(target)) {}
    std::shared_ptr<IGfxRenderTarget> GetHeldRenderTarget() const override { return m_Target; }

private:
    std::shared_ptr<IGfxRenderTarget> m_Target;
};

std::shared_ptr<IGfxRenderer> CreateJournalRenderer(const SRendererSetup& setup) {
    auto renderer = std::make_shared<CJournalRenderer>();
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    if (!renderer->Initialize(renderer, nullSetup)) return nullptr;
    return renderer;
}

class HierarchyFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        hierarchy = ZarnelTest::MakeHierarchy("Map");
        HierarchyObjectPtr root = hierarchy->GetRoot();
        auto first = hierarchy->CreateObject(CFrameProbe::GetStaticTypeInfo(), "First", root);
        hierarchy->CreateObject(CFrameProbe::GetStaticTypeInfo(), "Second", first);
    }
    void TearDown() override {
        hierarchy->Finalize();
        ReleaseRenderer();
        SetRendererFactory(previous);
    }
    bool StartRenderer() {
        SetRendererFactory(&CreateJournalRenderer);
        return CreateRenderer(&host, nullptr);
    }

    drawtest::CFixedHost host;
    RendererCreateFunction previous = GetRendererFactory();
    std::shared_ptr<CHierarchy> hierarchy;
};

TEST_F(HierarchyFrameTest, WithoutARendererNothingRunsAndTheTimingsAreZero) {
    uint64_t preRender = 7, render = 7;
    int64_t present = 7;
    hierarchy->Render(preRender, render, present);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(preRender, 0u);
    EXPECT_EQ(render, 0u);
    EXPECT_EQ(present, 0);
}

TEST_F(HierarchyFrameTest, PreRendersFromOneThenRegistersTargetsInOrderThenDraws) {
    ASSERT_TRUE(StartRenderer());
    auto a = std::make_shared<CHolder>(std::make_shared<CJournalTarget>("A"));
    auto b = std::make_shared<CHolder>(std::make_shared<CJournalTarget>("B"));
    auto gone = std::make_shared<CHolder>(std::make_shared<CJournalTarget>("Gone"));
    auto empty = std::make_shared<CHolder>(nullptr);
    hierarchy->AddRenderTarget(a);
    hierarchy->AddRenderTarget(gone);
    hierarchy->AddRenderTarget(b);
    hierarchy->AddRenderTarget(empty);
    hierarchy->AddRenderTarget(a);  // moves to the end
    gone.reset();
    GetRenderer()->SetOrderNumber(40);

    uint64_t preRender = 7, render = 7;
    int64_t present = 7;
    hierarchy->Render(preRender, render, present);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"prerender First 1", "prerender Second 2", "register B",
                                                   "register A", "render"}));
    EXPECT_LT(preRender, 1000u);
    EXPECT_LT(render, 1000u);
    EXPECT_EQ(present, 0) << "the null back end presents in no time";

    EXPECT_EQ(hierarchy->GetRenderTargetCount(), 3u) << "the expired registration is dropped";
    EXPECT_EQ(hierarchy->GetRenderTarget(0), b);
    EXPECT_EQ(hierarchy->GetRenderTarget(2), a);
    EXPECT_FALSE(hierarchy->GetRenderTarget(3));
    hierarchy->RemoveRenderTarget(b);
    EXPECT_EQ(hierarchy->GetRenderTargetCount(), 2u);
}

}  // namespace
}  // namespace frametest
