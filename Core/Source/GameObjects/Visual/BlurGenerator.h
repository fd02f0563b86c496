#pragma once
// CBlurGenerator: the settings of a blurred copy of the scene that a dialog
// shows behind itself. Location entry finds the scenes to capture (the first
// 2D scene and the top scene "TopScene2D"); a dialog that references the
// generator asks for the blur when it starts opening and removes it when it
// closes; leaving the location removes it too. The blur itself is a render
// sequence of the hierarchy's render controller, "Blur Generator Sequence":
// the captured scenes drawn into a texture and blurred in two passes into
// "Render Texture Name".

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseScene2D;
class CPanel;
class IGfxRenderTexture;

class CBlurGenerator : public CHierarchyObject {
    ZK_RTTI_CLASS(CBlurGenerator)

public:
    // The render controller's name of the generator's sequence.
    static const char* const kSequenceName;
    // Render order of the sequence: above the ordinary ones, so it renders.
    static constexpr int kSequenceRenderOrder = 300;

    CBlurGenerator() noexcept = default;

    void EnterLocation() override;
    void LeaveLocation() override;

    // Builds the blur sequence anew from the captured scenes (what a dialog
    // runs when it starts opening). Without any live scene or without a
    // render controller the sequence built before stays as it is.
    void GenerateBlur();
    // Removes "Blur Generator Sequence" from the hierarchy's render
    // controller (nothing without one).
    void RemoveBlurSequence();

    // The panel that shows the blurred picture; it gets the texture name.
    void SetResultPanel(const std::shared_ptr<CPanel>& panel);
    // The render scale a rebuild would use now.
    vec2 ComputeRenderScale() const;

    std::shared_ptr<CBaseScene2D> GetCurrentScene() const { return m_CurrentScene.lock(); }
    std::shared_ptr<CBaseScene2D> GetTopScene() const { return m_TopScene.lock(); }
    const std::shared_ptr<IGfxRenderTexture>& GetRenderElement() const { return m_RenderElement; }
    const std::string& GetRenderTextureName() const { return m_RenderTextureName; }
    uint16_t GetAllowedRenderChannels() const { return m_AllowedRenderChannels; }
    std::vector<reference_ptr<CBaseScene2D>>& GetAdditionalScenes() { return m_AdditionalScenes; }

private:
    // The current scene, the live "Additional Scenes" and the top scene.
    std::vector<std::shared_ptr<CBaseScene2D>> CollectScenes() const;

    std::string m_RenderTextureName;                              // "Render Texture Name"
    int32_t m_RenderTextureWidth = 256;                           // "Render Texture Width"
    int32_t m_RenderTextureHeight = 256;                          // "Render Texture Height"
    int32_t m_Samples = 7;                                        // "Samples"
    float m_Sigma = 1.5f;                                         // "Sigma"
    float m_PixelPerSample = 1.0f;                                // "Pixel Per Sample"
    float m_KernelRadiusMultiplier = 1.0f;                        // "Kernel Radius Multiplier"
    vec2 m_RenderScale{1.0f, 1.0f};                               // "Render Scale"
    bool m_RenderCurScene = true;                                 // "Render Cur Scene"
    bool m_RenderTopScene = true;                                 // "Render Top Scene"
    bool m_RenderScaleFromFirstScene = true;                      // "Render Scale From First Scene"
    bool m_RenderOneFrame = true;                                 // "Render One Frame"
    bool m_PrePass = true;                                        // "Pre Pass"
    std::vector<reference_ptr<CBaseScene2D>> m_AdditionalScenes;  // "Additional Scenes"
    uint16_t m_AllowedRenderChannels = 0xFF;                      // "Allowed Render Channels"

    std::weak_ptr<CBaseScene2D> m_CurrentScene;
    std::weak_ptr<CBaseScene2D> m_TopScene;
    reference_ptr<CPanel> m_ResultPanel;
    std::shared_ptr<IGfxRenderTexture> m_RenderElement;
};

}  // namespace zk
