#pragma once
// The back end without a device: used when no device can be had and in
// tools. It keeps vertex and index data in plain memory, reads texture file
// headers for sizes, formats and memory use, reports the sizes of its
// targets and draws nothing.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"

namespace zk {

class cNullRenderer : public cRendererCommon {
public:
    cNullRenderer() = default;
    ~cNullRenderer() override;

    bool Init(const OsData& window, int32_t width, int32_t height) override;
    bool Finalize() override;
    bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) override;
    bool SetHalfPixelOffset(bool on) override;
    bool SetFullScreen(bool on, int32_t width, int32_t height) override;
    bool SetFullScreen(bool on) override;
    bool SetVSync(bool on) override;
    int GetBackEndType() override { return kBackEndNull; }
    bool IsFullScreen() override { return m_FullScreen; }

    void Clear(bool colour, bool depth) override;
    bool BeginScene() override;
    bool EndScene() override;
    void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount, int32_t startIndex,
                       int32_t primitiveCount) override;
    void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount) override;
    void Render(int type, int32_t startVertex, int32_t primitiveCount) override;
    void Render(int type) override;
    std::shared_ptr<IVertexDef> GetVertexDef(int vertexType) override;
    std::shared_ptr<IVertexBuffer> CreateVertexBuffer(int vertexType, int32_t count) override;
    std::shared_ptr<IVertexBuffer> CreateVertexBuffer(const std::shared_ptr<IVertexDef>& definition,
                                                      int32_t count) override;
    std::shared_ptr<IIndexBuffer> CreateIndexBuffer(int32_t count, bool is32) override;
    std::shared_ptr<IRenderTarget> CreateRenderWindow(const OsData& window) override;
    std::shared_ptr<IRenderTarget> CreateRenderTexture(int32_t width, int32_t height, const std::string& name) override;
    std::shared_ptr<ITexture> LoadTextureFromStream(const std::shared_ptr<CGfxStream>& stream,
                                                    const std::string& name) override;
    std::shared_ptr<ITexture> LoadTexture(const std::string& name) override;
    std::shared_ptr<ITexture> CreateTexture(const STextureDesc& description) override;
    bool CaptureFrame(int32_t, int32_t) override { return false; }
    bool PaintCapturedFrame() override { return false; }
    void Lock() override {}
    void Unlock() override {}

    // Makes the default window of this size when there is none yet; an
    // existing window keeps its size.
    void Resize(int32_t width, int32_t height);

    // True when the current renderer is a null renderer: every null resource
    // checks this before it makes anything.
    static bool IsNullCurrent();

private:
    bool m_FullScreen = false;
};

}  // namespace zk
