// The renderer while the application is in the background: frames asked for
// meanwhile draw nothing and drop what was queued for them; back in the
// foreground the next frame draws again.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

class BackgroundTest : public RendererTest {
protected:
    void QueueScene() {
        auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(m_Renderer->CreateScene2D());
        scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(m_Drawable));
        zk::SRenderPass pass;
        pass.scenes.push_back(scene);
        ASSERT_TRUE(m_Renderer->AddRenderPass(pass));
    }
    std::vector<DrawRecord> m_Log;
    std::shared_ptr<RecordingDrawable> m_Drawable = MakeDrawable("picture", 1, 3, &m_Log);
};

TEST_F(BackgroundTest, NoFrameIsDrawnBetweenTheBackgroundAndTheForeground) {
    QueueScene();
    ASSERT_TRUE(m_Renderer->Render());
    ASSERT_EQ(Names(m_Log), (std::vector<std::string>{"picture"}));

    LogCapture log;
    m_Renderer->OnEnterBackground();
    EXPECT_TRUE(m_Renderer->IsInBackground());
    EXPECT_TRUE(log.Has('m', "Renderer: device work stopped"));
    m_Log.clear();
    const int prepared = m_Drawable->prepared;
    for (int frame = 0; frame < 3; ++frame) {
        QueueScene();
        EXPECT_TRUE(m_Renderer->Render()) << "a skipped frame is no failure";
        EXPECT_TRUE(m_Renderer->GetRenderPasses().empty()) << "nothing piles up for the return";
    }
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(m_Drawable->prepared, prepared) << "no geometry work either";

    m_Renderer->OnEnterForeground();
    EXPECT_FALSE(m_Renderer->IsInBackground());
    EXPECT_TRUE(log.Has('m', "Renderer: device work resumed"));
    QueueScene();
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_EQ(Names(m_Log), (std::vector<std::string>{"picture"}));
}

TEST_F(BackgroundTest, RepeatedNoticesChangeNothingMore) {
    LogCapture log;
    m_Renderer->OnEnterForeground();
    EXPECT_FALSE(log.Has('m', "Renderer: device work resumed")) << "not in the background";
    m_Renderer->OnEnterBackground();
    m_Renderer->OnEnterBackground();
    EXPECT_EQ(log.Messages('m').size(), 1u);
    m_Renderer->OnEnterForeground();
    QueueScene();
    m_Renderer->Render();
    EXPECT_EQ(Names(m_Log), (std::vector<std::string>{"picture"}));
}

}  // namespace
}  // namespace rendertest
