#pragma once
// What the front-end tests share: a host with a window size, a running facade
// over the null back end, and a drawable that records the renderer state it
// was drawn with.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rendertest {

class SizedHost : public zk::IHost {
public:
    SizedHost(int width, int height) : m_Width(width), m_Height(height) {}
    int GetClientWidth() override { return m_Width; }
    int GetClientHeight() override { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

// One draw as a drawable saw it.
struct DrawRecord {
    std::string name;
    uint32_t key;
    int channel;
    int viewport[4];
    zk::matrix4 projection;
    bool darkened;
};

class RecordingDrawable : public zk::CGfxObject2D {
public:
    RecordingDrawable(std::string name, std::vector<DrawRecord>* log) : m_Name(std::move(name)), m_Log(log) {}

    bool PrepareRender(zk::IRenderer*) override {
        ++prepared;
        return true;
    }
    bool Render(zk::IRenderer* renderer) override {
        DrawRecord record{m_Name,
                          GetOrderKey(),
                          renderer->GetRenderChannel(),
                          {},
                          renderer->GetProjTransform(),
                          renderer->IsDarkenModeEnabled()};
        renderer->GetViewport(record.viewport[0], record.viewport[1], record.viewport[2], record.viewport[3]);
        m_Log->push_back(record);
        return true;
    }
    void InvalidateGeometry() override { ++invalidated; }
    const std::string& Name() const { return m_Name; }
    bool OnLoadResources() override {
        ++loadHooks;
        return true;
    }
    bool OnUnloadResources() override {
        ++unloadHooks;
        return true;
    }
    void ReleaseBuffers() override { ++released; }
    void RebuildBuffers() override { ++rebuilt; }
    bool ReloadBuffers() override {
        ++reloaded;
        return true;
    }
    void OnImageChanged(const std::shared_ptr<zk::IGfxImage>&) override { ++imageChanges; }

    int prepared = 0;
    int invalidated = 0;
    int loadHooks = 0;
    int unloadHooks = 0;
    int released = 0;
    int rebuilt = 0;
    int reloaded = 0;
    int imageChanges = 0;

private:
    std::string m_Name;
    std::vector<DrawRecord>* m_Log;
};

// A loaded drawable with this order and group, recording into the log.
inline std::shared_ptr<RecordingDrawable> MakeDrawable(const std::string& name, uint32_t order, uint32_t group,
                                                       std::vector<DrawRecord>* log) {
    auto drawable = std::make_shared<RecordingDrawable>(name, log);
    drawable->SetOrder(order);
    drawable->SetRenderGroup(group);
    drawable->LoadResources();
    return drawable;
}

// The names of a list's drawables in list order.
inline std::vector<std::string> ListNames(const std::vector<zk::CGfxObject*>& objects) {
    std::vector<std::string> names;
    for (zk::CGfxObject* object : objects) names.push_back(dynamic_cast<RecordingDrawable&>(*object).Name());
    return names;
}

inline std::vector<std::string> Names(const std::vector<DrawRecord>& log) {
    std::vector<std::string> names;
    for (const DrawRecord& record : log) names.push_back(record.name);
    return names;
}

// The setup record the engine root would hand over, with no engine files.
inline zk::SRendererSetup SetupFor(zk::IHost* host, int type) {
    zk::SRendererSetup setup;
    setup.host = host;
    setup.type = type;
    return setup;
}

// A facade over the null back end for the test's duration.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Renderer =
            std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(SetupFor(&m_Host, zk::kRendererNull)));
        ASSERT_TRUE(m_Renderer);
    }
    void TearDown() override {
        if (m_Renderer) {
            // The debug flag word is process-wide.
            m_Renderer->DisableDebugFlags(0xFFFFFFFF);
            m_Renderer->Finalize();
        }
        m_Renderer.reset();
    }

    SizedHost m_Host{1366, 768};
    std::shared_ptr<zk::CGfxRenderer> m_Renderer;
};

}  // namespace rendertest
