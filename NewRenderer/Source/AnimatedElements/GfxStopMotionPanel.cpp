#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererTypes.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

CGfxStopMotionPanel::DescriptionReader& Reader() {
    static CGfxStopMotionPanel::DescriptionReader reader;
    return reader;
}

// Frames from data: an image index outside the list or a rectangle outside
// its image would read past what exists, so such frames are left out.
bool IsUsableFrame(const SStopMotionFrame& f, size_t imageCount) {
    if (f.imageIndex < 0 || size_t(f.imageIndex) >= imageCount) return false;
    const float uv[4] = {f.u0, f.v0, f.u1, f.v1};
    for (float value : uv)
        if (!(value >= 0.0f && value <= 1.0f)) return false;
    return std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.width) && std::isfinite(f.height) &&
           std::isfinite(f.duration);
}

uint8_t ToByte(float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

uint32_t PackColor(const float rgba[4], float alpha) {
    return uint32_t(ToByte(alpha)) << 24 | uint32_t(ToByte(rgba[0])) << 16 | uint32_t(ToByte(rgba[1])) << 8 |
           ToByte(rgba[2]);
}

// One quad being built: its four corners' positions (view units) and
// texture coordinates.
struct Quad {
    float left, top, right, bottom;
    vec2 uvTL, uvTR, uvBL, uvBR;
};

vec2 Lerp(const vec2& a, const vec2& b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

// Cuts the parts outside 0..1, moving the texture coordinates with the
// edges; false when the quad lies wholly outside.
bool ClipQuad(Quad& q) {
    bool visible = true;
    if (q.left < 0.0f) {
        const float f = -q.left / (q.right - q.left);
        q.uvTL = Lerp(q.uvTL, q.uvTR, f);
        q.uvBL = Lerp(q.uvBL, q.uvBR, f);
        q.left = 0.0f;
        visible = visible && f <= 1.0f;
    }
    if (q.right > 1.0f) {
        const float f = (q.right - 1.0f) / (q.right - q.left);
        q.uvTR = Lerp(q.uvTR, q.uvTL, f);
        q.uvBR = Lerp(q.uvBR, q.uvBL, f);
        q.right = 1.0f;
        visible = visible && f <= 1.0f;
    }
    if (q.top < 0.0f) {
        const float f = -q.top / (q.bottom - q.top);
        q.uvTL = Lerp(q.uvTL, q.uvBL, f);
        q.uvTR = Lerp(q.uvTR, q.uvBR, f);
        q.top = 0.0f;
        visible = visible && f <= 1.0f;
    }
    if (q.bottom > 1.0f) {
        const float f = (q.bottom - 1.0f) / (q.bottom - q.top);
        q.uvBL = Lerp(q.uvBL, q.uvTL, f);
        q.uvBR = Lerp(q.uvBR, q.uvTR, f);
        q.bottom = 1.0f;
        visible = visible && f <= 1.0f;
    }
    return visible;
}

void WriteQuad(const Quad& q, uint32_t color, CGfxStopMotionPanel::SVertex* out) {
    using V = CGfxStopMotionPanel::SVertex;
    const V tl{q.left, q.top, 0.0f, color, q.uvTL.x, q.uvTL.y};
    const V tr{q.right, q.top, 0.0f, color, q.uvTR.x, q.uvTR.y};
    const V bl{q.left, q.bottom, 0.0f, color, q.uvBL.x, q.uvBL.y};
    const V br{q.right, q.bottom, 0.0f, color, q.uvBR.x, q.uvBR.y};
    out[0] = tl, out[1] = tr, out[2] = bl, out[3] = tr, out[4] = br, out[5] = bl;
}

}  // namespace

void CGfxStopMotionPanel::SetDescriptionReader(DescriptionReader reader) { Reader() = std::move(reader); }

std::shared_ptr<IGfxImage> CGfxStopMotionPanel::LookUpImage(const std::string& name) const {
    return m_Renderer ? m_Renderer->GetImage(name) : nullptr;
}

float CGfxStopMotionPanel::FrameSeconds(uint32_t index) const {
    if (index >= m_Frames.size()) return 0.0f;
    return std::max(m_Frames[index].duration * m_DurationRatio, 0.0f);
}

float CGfxStopMotionPanel::ConvertFrameToTime(uint32_t frame) {
    if (frame > m_FrameCount) return 0.0f;
    float seconds = 0.0f;
    for (uint32_t i = 0; i < frame && i < m_Frames.size(); ++i) seconds += m_Frames[i].duration * m_DurationRatio;
    return seconds;
}

uint32_t CGfxStopMotionPanel::ConvertTimeToFrame(float seconds) {
    for (uint32_t i = 0; i < m_Frames.size(); ++i) {
        seconds -= m_Frames[i].duration * m_DurationRatio;
        if (seconds <= 0.0f) return i;
    }
    return 0;
}

std::shared_ptr<IGfxImage> CGfxStopMotionPanel::ImageOf(const SStopMotionFrame& frame) const {
    if (frame.imageIndex < 0 || size_t(frame.imageIndex) >= m_Images.size()) return nullptr;
    return m_Images[size_t(frame.imageIndex)];
}

std::shared_ptr<ITexture> CGfxStopMotionPanel::GetFrameTexture() {
    if (m_CurrentFrame >= m_Frames.size()) return nullptr;
    auto image = std::dynamic_pointer_cast<CGfxImage>(ImageOf(m_Frames[m_CurrentFrame]));
    return image ? image->GetTexture() : nullptr;
}

const float* CGfxStopMotionPanel::GetFrameUVRect() {
    if (m_CurrentFrame >= m_Frames.size()) return CGfxAnimatedElement::GetFrameUVRect();
    const SStopMotionFrame& f = m_Frames[m_CurrentFrame];
    m_FrameUV[0] = f.u0, m_FrameUV[1] = f.v0, m_FrameUV[2] = f.u1, m_FrameUV[3] = f.v1;
    return m_FrameUV;
}

std::shared_ptr<CGfxImage> CGfxStopMotionPanel::GetCurrentImage() {
    if (m_CurrentFrame >= m_Frames.size()) return nullptr;
    return std::dynamic_pointer_cast<CGfxImage>(ImageOf(m_Frames[m_CurrentFrame]));
}

bool CGfxStopMotionPanel::CreateFromDescription(const SStopMotionDescription& description) {
    m_ImageNames = description.imageNames;
    m_BlendFrames = description.blendFrames;
    m_Frames.clear();
    for (const SStopMotionFrame& frame : description.frames)
        if (IsUsableFrame(frame, m_ImageNames.size())) m_Frames.push_back(frame);
    m_PictureWidth = uint32_t(std::max(description.width, 0));
    m_PictureHeight = uint32_t(std::max(description.height, 0));
    m_FrameCount = uint32_t(m_Frames.size());
    return !m_Frames.empty();
}

bool CGfxStopMotionPanel::Create(const std::string& name) {
    const DescriptionReader& reader = Reader();
    if (!reader) return false;
    SStopMotionDescription description;
    if (!reader(name, description)) return false;
    if (!CreateFromDescription(description)) return false;
    // The front end answers an empty stand-in for a name it cannot find.
    std::shared_ptr<IGfxImage> first = LookUpImage(m_ImageNames.front());
    if (!first || first->GetWidth() == 0 || first->GetHeight() == 0) return false;
    if (m_PictureWidth == 0 && m_PictureHeight == 0) {
        const SStopMotionFrame& f = m_Frames.front();
        m_PictureWidth = uint32_t(float(first->GetWidth()) * (f.u1 - f.u0) + 0.5f);
        m_PictureHeight = uint32_t(float(first->GetHeight()) * (f.v1 - f.v0) + 0.5f);
    }
    if (description.randomStart) {
        const size_t r = size_t(double(Rand()) / 32768.0 * double(m_Frames.size()));
        std::rotate(m_Frames.begin(), m_Frames.begin() + long(std::min(r, m_Frames.size() - 1)), m_Frames.end());
    }
    return true;
}

bool CGfxStopMotionPanel::OnSetCurrentFrame(uint32_t frame) {
    m_VerticesDirty = true;
    m_BlendProgress = 0.0f;
    if (frame < m_FrameCount) {
        m_CurrentFrame = frame;
        return true;
    }
    m_CurrentFrame = 0;
    return false;
}

bool CGfxStopMotionPanel::OnSetUVRect() {
    m_VerticesDirty = true;
    return true;
}

bool CGfxStopMotionPanel::OnSetColor() {
    m_VerticesDirty = true;
    return true;
}

bool CGfxStopMotionPanel::OnLoadResources() {
    m_VertexRange.AllocVertices(kVertexType, m_BlendFrames ? 12 : 6);
    if (m_Renderer)
        for (const std::string& name : m_ImageNames) m_Images.push_back(LookUpImage(name));
    m_VerticesDirty = true;
    return true;
}

bool CGfxStopMotionPanel::OnUnloadResources() {
    m_VertexRange.FreeVertices();
    m_Images.clear();
    m_VerticesDirty = true;
    return true;
}

void CGfxStopMotionPanel::OnReleaseTexture() {
    m_VertexRange.FreeVertices();
    m_Images.clear();
}

void CGfxStopMotionPanel::OnRecreateTexture() { OnLoadResources(); }

bool CGfxStopMotionPanel::OnUpdate(float seconds) {
    if (!m_Playing || m_Paused || m_Frames.empty()) return true;
    m_TimeInFrame += seconds;
    // Frames that last no time are passed at most once per update, so a
    // description made only of them cannot hold the frame.
    uint32_t instantFrames = 0;
    while (m_TimeInFrame >= FrameSeconds(m_CurrentFrame)) {
        const float duration = FrameSeconds(m_CurrentFrame);
        if (duration <= 0.0f && ++instantFrames > m_FrameCount) break;
        m_FrameChanged = true;
        m_TimeInFrame -= duration;
        if (++m_CurrentFrame < m_FrameCount) continue;
        if (m_Looped) {
            m_CurrentFrame = 0;
            m_HasLooped = true;
            continue;
        }
        m_Playing = false;
        m_TimeInFrame = 0.0f;
        m_HasFinished = true;
        m_CurrentFrame = m_FrameCount - 1;
        break;
    }
    const float duration = FrameSeconds(m_CurrentFrame);
    m_BlendProgress = duration > 0.0f ? m_TimeInFrame / duration : 0.0f;
    m_VerticesDirty = true;
    return true;
}

bool CGfxStopMotionPanel::OnPreRender() {
    if (m_VerticesDirty || m_VertexRange.IsDirty()) UpdateVB();
    return true;
}

void CGfxStopMotionPanel::UpdateVB() {
    if (m_Frames.empty()) return;
    const uint32_t count = uint32_t(m_Frames.size());
    const uint32_t current = std::min(m_CurrentFrame, count - 1);
    const SStopMotionFrame* frames[2] = {&m_Frames[current], &m_Frames[(current + 1) % count]};
    m_BlendingNow = m_BlendFrames && (m_Looped || current + 1 != count);
    m_Hidden = false;
    const int quadCount = m_BlendingNow ? 2 : 1;
    const float* view = m_ViewRect;
    const float viewWidth = view[2] - view[0], viewHeight = view[3] - view[1];
    Quad quads[2];
    for (int i = 0; i < quadCount; ++i) {
        const SStopMotionFrame& f = *frames[i];
        Quad& q = quads[i];
        q.uvTL = {f.u0, f.v0}, q.uvTR = {f.u1, f.v0}, q.uvBL = {f.u0, f.v1}, q.uvBR = {f.u1, f.v1};
        if (std::shared_ptr<IGfxImage> image = ImageOf(f)) {
            q.uvTL = image->MapUV(q.uvTL), q.uvTR = image->MapUV(q.uvTR);
            q.uvBL = image->MapUV(q.uvBL), q.uvBR = image->MapUV(q.uvBR);
        } else {
            q.uvTL = {0, 0}, q.uvTR = {1, 0}, q.uvBL = {0, 1}, q.uvBR = {1, 1};
        }
        q.left = f.x, q.right = f.x + f.width, q.top = f.y, q.bottom = f.y + f.height;
        if (viewWidth == 0.0f || viewHeight == 0.0f) {
            m_Hidden = true;
            continue;
        }
        q.left = (q.left - view[0]) / viewWidth, q.right = (q.right - view[0]) / viewWidth;
        q.top = (q.top - view[1]) / viewHeight, q.bottom = (q.bottom - view[1]) / viewHeight;
        if (view[0] > view[2] || view[1] > view[3]) m_Hidden = true;
        // An empty frame shows nothing (and would divide by zero below).
        if (!(q.right > q.left && q.bottom > q.top) || !ClipQuad(q)) m_Hidden = true;
    }
    const float alpha = m_Color[3];
    const float p = m_BlendProgress;
    if (!m_BlendingNow) {
        WriteQuad(quads[0], PackColor(m_Color, alpha), m_Vertices.data());
    } else {
        WriteQuad(quads[0], PackColor(m_Color, alpha * (1.0f - p * p)), m_Vertices.data());
        WriteQuad(quads[1], PackColor(m_Color, alpha * (1.0f - (1.0f - p) * (1.0f - p))), m_Vertices.data() + 6);
    }
    if (m_VertexRange.HasValidVertices() && !m_VertexRange.WriteVertices(0, m_BlendingNow ? 12 : 6, m_Vertices.data()))
        RendererLog(3, __FILE__, __LINE__, "CGfxStopMotionPanel::UpdateVB", "Loading vertices to buffer failed!");
    m_VerticesDirty = false;
    m_VertexRange.ClearDirty();
}

void CGfxStopMotionPanel::BindImage(IRenderer& r, const std::shared_ptr<IGfxImage>& entry) {
    auto image = std::dynamic_pointer_cast<CGfxImage>(entry);
    r.SetTexture(0, image ? image->GetTexture() : nullptr);
    std::shared_ptr<ITexture> alpha = image ? image->GetAlphaTexture() : nullptr;
    if (!alpha) return;
    r.EnableStage(1, true);
    r.SetTexture(1, alpha);
    r.SetTexCoordsIndex(1, 0);
    r.SetAlphaArg(1, 0, 4);
    r.SetAlphaArg(1, 1, kStageArgCurrent);
    r.SetAlphaOp(1, kStageOpModulate);
    r.SetColorArg(1, 0, kStageArgCurrent);
    r.SetColorOp(1, kStageOpSelectArg1);
}

bool CGfxStopMotionPanel::OnRender(IRenderer* renderer) {
    if (!m_VertexRange.HasValidVertices() || !renderer) return false;
    IRenderer& r = *renderer;
    if (m_Hidden || m_Frames.empty()) return true;
    const uint32_t count = uint32_t(m_Frames.size());
    const uint32_t current = std::min(m_CurrentFrame, count - 1);
    BindImage(r, ImageOf(m_Frames[current]));
    r.SetVertexBuffer(m_VertexRange.GetVertexBuffer());
    r.Render(kPrimitiveTriangleList, m_VertexRange.GetOffset(), 2);
    r.EnableStage(1, false);
    if (m_BlendingNow) {
        BindImage(r, ImageOf(m_Frames[(current + 1) % count]));
        r.Render(kPrimitiveTriangleList, m_VertexRange.GetOffset() + 6, 2);
        r.EnableStage(1, false);
    }
    return true;
}

}  // namespace zk
