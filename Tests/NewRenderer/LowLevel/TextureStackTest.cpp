// The texture stack: released file textures wait within the memory budget,
// the oldest go first, and a texture asked for again comes back as the same
// object without its file being read.

#include "Tests/NewRenderer/LowLevel/NullRendererScope.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

// One unit of memory: a 512 x 256 DXT1 texture.
constexpr int32_t kUnit = 64 * 1024;

class TextureStack : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Scope.initialized);
        for (const char* name : {"rel.dds", "s1.dds", "s2.dds", "s3.dds", "s4.dds", "a.dds", "b.dds"})
            m_Files.Write(name, MakeDds(512, 256, "DXT1", Dxt1Bytes(512, 256)));
        // 29 units: 14848 x 256.
        m_Files.Write("big.dds", MakeDds(14848, 256, "DXT1", Dxt1Bytes(14848, 256)));
        ASSERT_TRUE(m_Files.Mount());
    }
    std::shared_ptr<ITexture> Load(const std::string& name) {
        std::shared_ptr<ITexture> texture = m_Scope.renderer->LoadTexture(name);
        EXPECT_TRUE(texture) << name;
        return texture;
    }
    const SFrameStatistics& Statistics() { return m_Scope.renderer->GetCurrentFrameStatistics(); }
    std::vector<std::string> Stack() { return m_Scope.renderer->GetTextureStackNames(); }

    NullRendererScope m_Scope{false};
    TextureFiles m_Files;
};

TEST_F(TextureStack, PushingTrimsTheOldestUntilLiveTexturesFitTheBudget) {
    m_Scope.renderer->SetTextureStackBudget(40 * kUnit);
    std::shared_ptr<ITexture> big = Load("big.dds");
    std::shared_ptr<ITexture> released = Load("rel.dds");
    std::shared_ptr<ITexture> stacked[4] = {Load("s1.dds"), Load("s2.dds"), Load("s3.dds"), Load("s4.dds")};
    ASSERT_EQ(big->GetMemorySize(), 29 * kUnit);
    for (std::shared_ptr<ITexture>& texture : stacked) texture.reset();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"s1.dds", "s2.dds", "s3.dds", "s4.dds"}));
    EXPECT_EQ(Statistics().textureStackBytes, 4 * kUnit);

    // 30 units live off the stack (the one about to go included), 4 on it.
    EXPECT_EQ(m_Scope.renderer->SetTextureStackBudget(32 * kUnit), 40 * kUnit);
    EXPECT_EQ(Stack().size(), 4u);

    released.reset();
    // Allowed: 32 - 30 = 2 units, so s1 and s2 go before rel joins.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"s3.dds", "s4.dds", "rel.dds"}));
    EXPECT_EQ(Statistics().textureStackBytes, 3 * kUnit);
    EXPECT_EQ(Statistics().textureStackCount, 3);
    EXPECT_EQ(Statistics().textures.liveCount, 4);
    EXPECT_EQ(Statistics().textures.liveBytes, 32 * kUnit);

    // A destroyed one is read again, and its memory squeezes the stack
    // once more (30 units in use of 32: two allowed, s3 goes).
    const uint32_t opened = m_Files.Gfx().GetOpenCount();
    std::shared_ptr<ITexture> again = Load("s1.dds");
    EXPECT_EQ(m_Files.Gfx().GetOpenCount(), opened + 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"s4.dds", "rel.dds"}));
    // A stacked one is not read.
    std::shared_ptr<ITexture> revived = Load("rel.dds");
    EXPECT_EQ(m_Files.Gfx().GetOpenCount(), opened + 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"s4.dds"}));
}

TEST_F(TextureStack, ARevivedTextureIsTheSameObjectAndItsFileIsNotRead) {
    std::shared_ptr<ITexture> texture = Load("a.dds");
    ITexture* const object = texture.get();
    const SFrameStatistics before = Statistics();
    texture.reset();
    EXPECT_FALSE(m_Scope.renderer->FindTexture("a.dds"));
    EXPECT_EQ(Statistics().textureStackBytes, kUnit);
    // Stacked textures still count as live.
    EXPECT_EQ(Statistics().textures.liveBytes, before.textures.liveBytes);

    m_Files.Remove("a.dds");
    const uint32_t opened = m_Files.Gfx().GetOpenCount();
    LogCapture log;
    std::shared_ptr<ITexture> revived = m_Scope.renderer->LoadTexture("a.dds");
    ASSERT_TRUE(revived);
    EXPECT_EQ(revived.get(), object);
    EXPECT_EQ(m_Files.Gfx().GetOpenCount(), opened);
    EXPECT_TRUE(log.Messages('e').empty());
    EXPECT_EQ(Statistics().textureStackBytes, 0);
    EXPECT_EQ(Statistics().textureStackCount, 0);
    EXPECT_EQ(Statistics().textures.liveBytes, before.textures.liveBytes);
    // It is known by name again and goes back to the stack when released.
    EXPECT_EQ(m_Scope.renderer->FindTexture("a.dds"), revived);
    revived.reset();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"a.dds"}));
}

TEST_F(TextureStack, RevivingThroughAStreamSkipsTheStreamToo) {
    std::shared_ptr<ITexture> texture = Load("b.dds");
    ITexture* const object = texture.get();
    texture.reset();
    std::shared_ptr<ITexture> revived = m_Scope.renderer->LoadTextureFromStream(nullptr, "b.dds");
    EXPECT_EQ(revived.get(), object);
}

TEST_F(TextureStack, ABudgetOfZeroEmptiesTheStackAndTheOldBudgetRemovesNothing) {
    std::shared_ptr<ITexture> a = Load("a.dds");
    std::shared_ptr<ITexture> b = Load("b.dds");
    a.reset();
    b.reset();
    ASSERT_EQ(Stack().size(), 2u);
    EXPECT_EQ(Statistics().textures.liveCount, 2);

    EXPECT_EQ(m_Scope.renderer->SetTextureStackBudget(0), 0x2000000);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Statistics().textureStackBytes, 0);
    // Destroyed, not kept elsewhere.
    EXPECT_EQ(Statistics().textures.liveCount, 0);
    EXPECT_EQ(Statistics().textures.liveBytes, 0);

    EXPECT_EQ(m_Scope.renderer->SetTextureStackBudget(0x2000000), 0);
    std::shared_ptr<ITexture> again = Load("a.dds");
    again.reset();
    m_Scope.renderer->SetTextureStackBudget(0x2000000);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"a.dds"}));
}

TEST_F(TextureStack, ClearingAndFinalizingReleaseStackedTextures) {
    Load("a.dds").reset();
    Load("b.dds").reset();
    ASSERT_EQ(Stack().size(), 2u);
    m_Scope.renderer->ClearTextureStack();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Statistics().textures.liveCount, 0);
    EXPECT_EQ(Statistics().textureStackCount, 0);

    Load("a.dds").reset();
    ASSERT_EQ(Stack().size(), 1u);
    EXPECT_TRUE(m_Scope.renderer->Finalize());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(TextureStack, TexturesWhoseDeviceDataWasReleasedAreDestroyedNotStacked) {
    std::shared_ptr<ITexture> texture = Load("a.dds");
    texture->ReleaseDeviceData();
    EXPECT_FALSE(texture->IsReusable());
    EXPECT_EQ(Statistics().textures.liveCount, 0);
    texture.reset();
    EXPECT_TRUE(Stack().empty());

    // After Finalize no renderer exists: a released texture is destroyed.
    std::shared_ptr<ITexture> late = Load("b.dds");
    m_Scope.renderer->Finalize();
    late.reset();
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace renderertest
