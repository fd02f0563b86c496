#pragma once
// The stop-motion panel: an animated-image description played as a list of
// still frames, each a rectangle of one of several images shown for its own
// duration at its own place inside the animation, optionally cross-faded
// into the next frame, and clipped to the element's view rectangle.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxImage;
class IGfxRenderer;

struct SStopMotionFrame {
    int32_t imageIndex = 0;
    float duration = 0.0f;  // seconds, before the duration ratio
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    float width = 1.0f, height = 1.0f;  // of the whole animation
    float x = 0.0f, y = 0.0f;
};

// What a description reader gives the panel.
struct SStopMotionDescription {
    bool blendFrames = false;
    bool randomStart = false;
    std::vector<std::string> imageNames;
    std::vector<SStopMotionFrame> frames;
    int32_t width = 0;
    int32_t height = 0;
};

class CGfxStopMotionPanel : public CGfxAnimatedElement {
public:
    // The panel's images are the renderer's (looked up by name when it is
    // made and when it loads); the renderer outlives the panels it draws.
    // Without one the panel still plays a description, showing no image.
    explicit CGfxStopMotionPanel(IGfxRenderer* renderer = nullptr) : m_Renderer(renderer) {}

    // The renderer host's reader of animated-image descriptions; the panel
    // cannot be made without one.
    using DescriptionReader = std::function<bool(const std::string& name, SStopMotionDescription& out)>;
    static void SetDescriptionReader(DescriptionReader reader);

    // Vertex format 21: position, colour, one texture coordinate.
    static constexpr int kVertexType = 21;
    struct SVertex {
        float x, y, z;
        uint32_t color;  // A, R, G, B from high to low
        float u, v;
    };
    static_assert(sizeof(SVertex) == 24);

    float ConvertFrameToTime(uint32_t frame) override;
    uint32_t ConvertTimeToFrame(float seconds) override;
    std::shared_ptr<ITexture> GetFrameTexture() override;
    const float* GetFrameUVRect() override;
    std::shared_ptr<CGfxImage> GetCurrentImage() override;
    bool Create(const std::string& name) override;
    bool OnSetCurrentFrame(uint32_t frame) override;
    bool OnSetUVRect() override;
    bool OnSetColor() override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void OnReleaseTexture() override;
    void OnRecreateTexture() override;
    bool OnUpdate(float seconds) override;
    bool OnPreRender() override;
    bool OnRender(IRenderer* renderer) override;

    // Takes a read description; false without frames. The first image must
    // exist when the panel is made through Create.
    bool CreateFromDescription(const SStopMotionDescription& description);
    // Rebuilds the quads (also without a vertex range, so they can be read).
    void UpdateVB();

    const std::vector<SStopMotionFrame>& GetFrames() const { return m_Frames; }
    float GetTimeInFrame() const { return m_TimeInFrame; }
    float GetBlendProgress() const { return m_BlendProgress; }
    bool IsBlendingNow() const { return m_BlendingNow; }
    bool IsHidden() const { return m_Hidden; }
    bool AreVerticesDirty() const { return m_VerticesDirty; }
    const std::array<SVertex, 12>& GetVertices() const { return m_Vertices; }
    size_t GetImageCount() const { return m_Images.size(); }

private:
    // The frame's image, or empty for an index outside the image list.
    std::shared_ptr<IGfxImage> ImageOf(const SStopMotionFrame& frame) const;
    std::shared_ptr<IGfxImage> LookUpImage(const std::string& name) const;
    float FrameSeconds(uint32_t index) const;
    void BindImage(IRenderer& renderer, const std::shared_ptr<IGfxImage>& image);

    IGfxRenderer* m_Renderer = nullptr;
    std::vector<std::string> m_ImageNames;
    std::vector<SStopMotionFrame> m_Frames;
    bool m_BlendFrames = false;
    bool m_VerticesDirty = true;
    bool m_BlendingNow = false;
    float m_TimeInFrame = 0.0f;
    float m_BlendProgress = 0.0f;
    bool m_Hidden = false;
    CGfxBufferHandle m_VertexRange;
    std::vector<std::shared_ptr<IGfxImage>> m_Images;
    std::array<SVertex, 12> m_Vertices{};
    float m_FrameUV[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace zk
