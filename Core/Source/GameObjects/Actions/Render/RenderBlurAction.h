#pragma once
// CRenderBlurAction: draws 2D scenes at a reduced size into the top-left
// corner of a named render target and blurs that corner over the whole
// target, through a scratch target of the final width and the reduced
// height. Both targets come from the shared render-target pools and are
// kept between firings while they live and keep their sizes. With
// "Preview" it draws again every frame while its map is open in the editor.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseScene2D;
class IGfxRenderTexture;

class CRenderBlurAction : public CActionLogic {
    ZK_RTTI_CLASS(CRenderBlurAction)

public:
    // The scratch target's name, and the pools the two targets come from.
    static constexpr const char* kScratchName = "__BLUR_TMP";
    static constexpr int32_t kTargetPool = 0;
    static constexpr int32_t kScratchPool = 1;

    CRenderBlurAction() = default;
    ~CRenderBlurAction() override;

    // The children, then, with "Preview" in the editor, the blur again.
    void Update(float timeStep) override;

    std::shared_ptr<IGfxRenderTexture> GetTarget() const { return m_Target.lock(); }
    std::shared_ptr<IGfxRenderTexture> GetScratch() const { return m_Scratch.lock(); }

    std::string m_RenderTargetName;                          // "Render Target Name"
    int32_t m_DownscaledX = 320;                             // "Downscaled X"
    int32_t m_DownscaledY = 240;                             // "Downscaled Y"
    int32_t m_FinalX = 320;                                  // "Final X"
    int32_t m_FinalY = 240;                                  // "Final Y"
    std::vector<reference_ptr<CBaseScene2D>> m_TargetScene;  // "Target Scene"
    int32_t m_Samples = 7;                                   // "Samples"
    float m_Sigma = 1.5f;                                    // "Sigma"
    float m_PixelPerSample = 1.0f;                           // "PixelPerSample"
    float m_KernelRadiusMultipler = 1.0f;                    // "KernelRadiusMultipler"
    bool m_Preview = false;                                  // "Preview"

protected:
    bool DoFireAction() override;

private:
    // Sizes of 0 or less, or above the device's largest texture, are refused
    // with an error line.
    bool CheckSizes();
    // The kept target when it lives with the size, else a new one from the
    // pool.
    static std::shared_ptr<IGfxRenderTexture> Refresh(std::weak_ptr<IGfxRenderTexture>& kept, const std::string& name,
                                                      int32_t width, int32_t height, int32_t pool);

    std::weak_ptr<IGfxRenderTexture> m_Target;
    std::weak_ptr<IGfxRenderTexture> m_Scratch;
};

}  // namespace zk
