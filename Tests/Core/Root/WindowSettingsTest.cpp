// The root's window settings: the answer without a project, and the input
// mapping for the intermediate texture (stretched, letterboxed either way,
// none), read back from a real input object's transformer.
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

namespace {

class WindowSettings : public roottest::WindowlessRoot {
protected:
    WindowSettings() {
        input = zk::CNewInput::Create();
        zk::SetInput(input);
    }
    ~WindowSettings() override { zk::SetInput(nullptr); }
    zk::IInputPositionsTransformer& Transformer() { return *input->GetPositionsTransformer(); }

    std::shared_ptr<zk::CNewInput> input;
};

TEST_F(WindowSettings, WithoutAProjectTheAnswerIsAWindowOf1024By768) {
    zk::TestSupport::LogCapture log;
    int32_t mode = 7;
    zk::vec2i size{1, 1};
    Root().GetPreferedWindowSettings(mode, size);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(size, (zk::vec2i{1024, 768}));
    EXPECT_TRUE(log.Has('e', "Can't deduce prefered window settings"));
    // A size change without a project changes nothing.
    Transformer().SetScale({3.0f, 3.0f});
    Root().NotifyWindowSizeChanged();
    EXPECT_FLOAT_EQ(Transformer().GetScale().x, 3.0f);
}

TEST_F(WindowSettings, InputMappingForTheIntermediateTexture) {
    const struct {
        const char* name;
        bool texture;
        zk::vec2i textureSize, window;
        bool fit;
        zk::vec2 offset, scale, clampMin, clampMax, validMax;
    } cases[] = {
        {"no texture", false, {1024, 768}, {800, 600}, true, {0, 0}, {1, 1}, {0, 0}, {800, 600}, {800, 600}},
        {"stretched",
         true,
         {1024, 768},
         {800, 600},
         true,
         {0, 0},
         {1.28f, 1.28f},
         {0, 0},
         {800 * 1.28f - 6, 600 * 1.28f - 6},
         {1024, 768}},
        // A window wider than the texture: bars at the sides.
        {"bars at the sides",
         true,
         {1024, 768},
         {1920, 1080},
         false,
         {240, 0},
         {1024.0f / 1440.0f, 768.0f / 1080.0f},
         {-240 * 1024.0f / 1440.0f, 0},
         {1680 * 1024.0f / 1440.0f - 6, 1080 * 768.0f / 1080.0f - 6},
         {1024, 768}},
        // A window narrower: bars above and below.
        {"bars above and below",
         true,
         {1024, 768},
         {1000, 1000},
         false,
         {0, 125},
         {1.024f, 768.0f / 750.0f},
         {0, -125 * 768.0f / 750.0f},
         {1000 * 1.024f - 6, 875 * 768.0f / 750.0f - 6},
         {1024, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Root().ConfigureInputTransform(c.texture, c.textureSize, c.window, c.fit);
        zk::IInputPositionsTransformer& t = Transformer();
        EXPECT_NEAR(t.GetOffset().x, c.offset.x, 1e-3);
        EXPECT_NEAR(t.GetOffset().y, c.offset.y, 1e-3);
        EXPECT_NEAR(t.GetScale().x, c.scale.x, 1e-5);
        EXPECT_NEAR(t.GetScale().y, c.scale.y, 1e-5);
        EXPECT_NEAR(t.GetClampMin().x, c.clampMin.x, 1e-3);
        EXPECT_NEAR(t.GetClampMin().y, c.clampMin.y, 1e-3);
        EXPECT_NEAR(t.GetClampMax().x, c.clampMax.x, 1e-3);
        EXPECT_NEAR(t.GetClampMax().y, c.clampMax.y, 1e-3);
        EXPECT_NEAR(t.GetValidMin().x, 0.0f, 1e-6);
        EXPECT_NEAR(t.GetValidMax().x, c.validMax.x, 1e-3);
        EXPECT_NEAR(t.GetValidMax().y, c.validMax.y, 1e-3);
    }
}

TEST_F(WindowSettings, AWindowWithoutAreaKeepsTheIdentityMapping) {
    Root().ConfigureInputTransform(true, {1024, 768}, {0, 0}, false);
    EXPECT_FLOAT_EQ(Transformer().GetScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Transformer().GetOffset().y, 0.0f);
}

}  // namespace
