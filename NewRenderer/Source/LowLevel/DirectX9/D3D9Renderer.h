#pragma once
// The device back end the factory creates: the texture-stage states and
// lighting on top of cD3D9BaseRenderer, the state commit before each draw,
// the replay after a reset, and the window snapshot (desktop composition is
// never reported here, so the snapshot calls answer false).

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

namespace zk {

class cD3D9Renderer : public cD3D9BaseRenderer {
public:
    explicit cD3D9Renderer(plat::gfx9::Runtime* module);
    ~cD3D9Renderer() override;

    bool Init(const OsData& window, int32_t width, int32_t height) override;
    bool Finalize() override;
    bool CaptureFrame(int32_t sourceWidth, int32_t sourceHeight) override;
    bool PaintCapturedFrame() override;

    void DoEnableLightening(bool on) override;
    void DoSetTexCoordsIndex(uint8_t stage, uint8_t index);
    void DoEnableStage(uint8_t stage, bool on);
    void DoSetColorOp(uint8_t stage, int operation);
    void DoSetAlphaOp(uint8_t stage, int operation);
    void DoSetColorArg(uint8_t stage, int which, int argument);
    void DoSetAlphaArg(uint8_t stage, int which, int argument);
    void DoSetStageConstColor(uint8_t stage, const color& value);

    void CommitStates() override;
    void ForceStates() override;
    void InitStates() override;

    bool IsCompositionEnabled() const { return m_Composition; }

private:
    struct SStageOps {
        uint8_t texCoordsIndex = 0;
        int colorOp = 0;
        int alphaOp = 0;
        int colorArgs[2] = {0, 0};
        int alphaArgs[2] = {0, 0};
        color constColor{0, 0, 0, 0};
        uint32_t packedConstColor = 0;
    };
    void CommitStage(uint8_t stage);
    void CommitRenderStates();

    SStageOps m_StageOps[kMaxTextureStages];
    bool m_CacheLighting = false;
    bool m_Composition = false;
};

// A new, uninitialised device back end; empty when the graphics runtime
// cannot be loaded.
std::shared_ptr<IRenderer> CreateD3D9Renderer();

}  // namespace zk
