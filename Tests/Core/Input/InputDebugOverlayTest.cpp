// The input debug overlay on a loaded scene: the widget under the last input
// position, the filter and its ignored widgets, hover, pressed buttons and a
// fast grab with their colours; nothing drawn while the helpers are off.

#include "Tests/Core/Input/InputProbe.h"
#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;

bool SameColor(const color& a, const color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class InputDebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.loaded);
        input = CNewInput::Create();
        SetInput(input);
        source->cursor = {-50, -50};
        input->SetLowLevelInputSource(source);
        manager = input->GetWidgetsInputManager();
        a = scene.Probe("A");
        ASSERT_TRUE(a);
        Frame();
    }
    void TearDown() override {
        ClearDebugHelperFlags(1 | 4);
        SetInput(nullptr);
        manager.reset();
        input.reset();
    }
    CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void Frame() { input->ProcessQueuedEvents(scene.hierarchy); }
    std::vector<SInputDebugLine> Lines() {
        std::vector<SInputDebugLine> lines;
        manager->CollectDebugInfo(lines);
        return lines;
    }
    // The line with exactly this text, or null.
    static const SInputDebugLine* Find(const std::vector<SInputDebugLine>& lines, const std::string& text) {
        for (const SInputDebugLine& line : lines)
            if (line.text == text) return &line;
        return nullptr;
    }

    inputtest::ProbeScene scene;
    std::shared_ptr<inputtest::ScriptedSource> source = std::make_shared<inputtest::ScriptedSource>();
    std::shared_ptr<CNewInput> input;
    std::shared_ptr<CWidgetsInputManager> manager;
    std::shared_ptr<CInputProbe> a;
};

TEST_F(InputDebugOverlayTest, HoverAndPressedButtonsOfTheMainProxy) {
    Low().MouseMove({50, 50}, 0);
    Low().MouseDown({50, 50}, 1, 0);
    Frame();
    const std::vector<SInputDebugLine> lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    const std::string path = a->GetPath();
    EXPECT_EQ(lines[0].text, "Last input pos widget: " + path);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text, "Input filter: NO FILTER");
    EXPECT_TRUE(SameColor(lines[2].textColor, color{1, 1, 1, 1}));
    const SInputDebugLine* over = Find(lines, "Mouse over: " + path + " " + Vec2ToString(a->GetPositionAbsolute()));
    ASSERT_TRUE(over);
    EXPECT_TRUE(SameColor(over->textColor, color{0, 1, 0, 1}));
    const std::string button = input->GetKeyName(input->MouseButtonToKey(1));
    ASSERT_FALSE(button.empty());
    EXPECT_TRUE(Find(lines, button + " down: " + path));
    Low().MouseUp({50, 50}, 1, 0);
    Low().MouseMove({-50, -50}, 0);
    Frame();
    EXPECT_EQ(Lines()[0].text, "") << "nothing under the pointer";
}

TEST_F(InputDebugOverlayTest, AFastGrabShowsItsKindAndSequence) {
    a->expected = {0, 1, 2};
    a->keepGrab = true;
    Low().MouseDown({5, 5}, 0, 0);
    Low().MouseMove({40, 5}, 0);
    Low().MouseUp({40, 5}, 0, 0);
    Frame();
    ASSERT_TRUE(a->lastFastGrab);
    const std::vector<SInputDebugLine> lines = Lines();
    const SInputDebugLine* grab = Find(lines, "Grab-fast (sequence: 999) gesture on: " + a->GetPath());
    ASSERT_TRUE(grab);
    EXPECT_TRUE(SameColor(grab->textColor, color{0, 0, 1, 1}));
}

TEST_F(InputDebugOverlayTest, IgnoredWidgetsAndExpiredOnes) {
    auto* filter = manager->GetActiveWidgetsFilter();
    HierarchyObjectPtr made =
        scene.hierarchy->CreateObject(CInputProbe::GetStaticTypeInfo(), "Temp", scene.hierarchy->GetRoot());
    auto temp = rtti_pointer_cast<CWidget>(CHierarchyObject::From(made)->GetSelf());
    ASSERT_TRUE(temp);
    filter->AddIgnoredWidget(a);
    filter->AddIgnoredWidget(temp);
    filter->SetForceNoFilter(true);
    scene.hierarchy->DestroyObject(made);
    made.reset();
    temp.reset();
    const std::vector<SInputDebugLine> lines = Lines();
    const SInputDebugLine* used = Find(lines, "Input filter used widget: A(force no filter)");
    ASSERT_TRUE(used);
    EXPECT_TRUE(SameColor(used->textColor, color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_TRUE(Find(lines, "Input filter used widget: empty ptr(force no filter)"));
}

TEST_F(InputDebugOverlayTest, DrawnOnlyWithTheHelpersOnAndARenderer) {
    Low().MouseMove({50, 50}, 0);
    Frame();
    EXPECT_EQ(manager->DrawDebugLines(), 0) << "helpers off, no renderer";
    SetDebugHelperFlags(1 | 4);
    EXPECT_EQ(manager->DrawDebugLines(), 0) << "no renderer";
    class Host : public IHost {
    public:
        int GetClientWidth() override { return 640; }
        int GetClientHeight() override { return 480; }
    } host;
    const RendererCreateFunction previous = GetRendererFactory();
    SetRendererFactory([](const SRendererSetup& setup) {
        SRendererSetup nullSetup = setup;
        nullSetup.type = kRendererNull;
        nullSetup.backEnd.clear();
        return std::shared_ptr<IGfxRenderer>(CGfxRenderer::Create(nullSetup));
    });
    ASSERT_TRUE(CreateRenderer(&host, nullptr));
    EXPECT_EQ(manager->DrawDebugLines(), int(Lines().size()));
    ClearDebugHelperFlags(4);
    EXPECT_EQ(manager->DrawDebugLines(), 0) << "both helper bits are needed";
    manager->DrawDebugInfo();
    ReleaseRenderer();
    SetRendererFactory(previous);
}

}  // namespace
