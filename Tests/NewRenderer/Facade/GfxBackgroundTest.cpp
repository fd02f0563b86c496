// The renderer while the application is in the background: frames asked for
// meanwhile draw nothing and drop what was queued for them; back in the
// foreground the next frame draws again.

#include "FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

class BackgroundTest : public RendererTest {
protected:
    void QueueScene() {
        auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(m_renderer->CreateScene2D());
        scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(m_drawable));
        zk::SRenderPass pass;
        pass.scenes.push_back(scene);
        ASSERT_TRUE(m_renderer->AddRenderPass(pass));
    }
    std::vector<DrawRecord> m_log;
    std::shared_ptr<RecordingDrawable> m_drawable = MakeDrawable("picture", 1, 3, &m_log);
};

TEST_F(BackgroundTest, NoFrameIsDrawnBetweenTheBackgroundAndTheForeground) {
    QueueScene();
    ASSERT_TRUE(m_renderer->Render());
    ASSERT_EQ(Names(m_log), (std::vector<std::string>{"picture"}));

    LogCapture log;
    m_renderer->OnEnterBackground();
    EXPECT_TRUE(m_renderer->IsInBackground());
    EXPECT_TRUE(log.Has('m', "Renderer: device work stopped"));
    m_log.clear();
    const int prepared = m_drawable->prepared;
    for (int frame = 0; frame < 3; ++frame) {
        QueueScene();
        EXPECT_TRUE(m_renderer->Render()) << "a skipped frame is no failure";
        EXPECT_TRUE(m_renderer->GetRenderPasses().empty()) << "nothing piles up for the return";
    }
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_drawable->prepared, prepared) << "no geometry work either";

    m_renderer->OnEnterForeground();
    EXPECT_FALSE(m_renderer->IsInBackground());
    EXPECT_TRUE(log.Has('m', "Renderer: device work resumed"));
    QueueScene();
    ASSERT_TRUE(m_renderer->Render());
    EXPECT_EQ(Names(m_log), (std::vector<std::string>{"picture"}));
}

TEST_F(BackgroundTest, RepeatedNoticesChangeNothingMore) {
    LogCapture log;
    m_renderer->OnEnterForeground();
    EXPECT_FALSE(log.Has('m', "Renderer: device work resumed")) << "not in the background";
    m_renderer->OnEnterBackground();
    m_renderer->OnEnterBackground();
    EXPECT_EQ(log.Messages('m').size(), 1u);
    m_renderer->OnEnterForeground();
    QueueScene();
    m_renderer->Render();
    EXPECT_EQ(Names(m_log), (std::vector<std::string>{"picture"}));
}

}  // namespace
}  // namespace rendertest
