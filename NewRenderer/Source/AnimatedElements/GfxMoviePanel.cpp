// The movie panel: decoder clock, texture upload and the quad.

#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <cmath>

namespace zk {

namespace {

struct SQuadVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

uint32_t PackColour(const float* c) {
    auto byte = [](float value) { return uint32_t(uint8_t(value * 255.0f)); };
    return byte(c[3]) << 24 | byte(c[0]) << 16 | byte(c[1]) << 8 | byte(c[2]);
}

}  // namespace

CGfxMoviePanel::CGfxMoviePanel(std::shared_ptr<CMovieDecoder> decoder) : m_decoder(std::move(decoder)) {}

CGfxMoviePanel::~CGfxMoviePanel() {
    m_texture.reset();
    m_syncSource.reset();
    m_vertices.FreeVertices();
    if (m_decoder && m_resourcesLoaded) m_decoder->Unload();
}

float CGfxMoviePanel::ConvertFrameToTime(uint32_t frame) { return float(frame) * 0.01f * m_durationRatio; }

uint32_t CGfxMoviePanel::ConvertTimeToFrame(float seconds) {
    if (m_durationRatio <= 0.0f) return 0;
    const float frames = seconds * 100.0f / m_durationRatio;
    // Negative or unbounded times clamp instead of overflowing the cast.
    if (!(frames > 0.0f)) return 0;
    if (frames >= 4294967040.0f) return 0xFFFFFF00u;
    return uint32_t(frames);
}

bool CGfxMoviePanel::Create(const std::string& name) {
    if (!m_decoder || name.empty()) return false;
    return m_decoder->DoCreate(name);
}

void CGfxMoviePanel::RefreshCurrentFrame() {
    if (!m_decoder) return;
    const uint32_t frame = ConvertTimeToFrame(m_decoder->GetTime());
    if (frame != m_currentFrame) m_frameChanged = true;
    m_currentFrame = frame;
}

bool CGfxMoviePanel::CreateTextureAndVertices() {
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!renderer || m_textureWidth == 0 || m_textureHeight == 0) return false;
    m_vertices.AllocVertices(kVertexType2D, 6);
    STextureDesc description;
    description.format = kTexFormatVideo;
    description.width = int32_t(m_textureWidth);
    description.height = int32_t(m_textureHeight);
    m_texture = renderer->CreateTexture(description);
    if (!m_texture) {
        description.format = kTexFormatArgb;
        m_texture = renderer->CreateTexture(description);
    }
    return m_texture != nullptr;
}

bool CGfxMoviePanel::OnLoadResources() {
    if (m_decoder) {
        m_decoder->DoLoad();
        m_decoderReady = m_decoder->IsReady();
        if (m_decoderReady) {
            m_decoder->GetSize(m_pictureWidth, m_pictureHeight);
            m_decoder->GetTextureSize(m_textureWidth, m_textureHeight);
            m_decoder->GetFrameCount(m_frameCount);
        }
    } else {
        m_decoderReady = false;
        m_textureWidth = m_textureHeight = 0;
        m_frameCount = 0;
    }
    CreateTextureAndVertices();
    m_verticesDirty = m_framePending = true;
    m_firstFrameFetched = m_uploadedOnce = false;
    return true;
}

bool CGfxMoviePanel::OnUnloadResources() {
    m_vertices.FreeVertices();
    m_texture.reset();
    if (m_decoder) m_decoder->Unload();
    return true;
}

void CGfxMoviePanel::OnReleaseTexture() { m_texture.reset(); }

void CGfxMoviePanel::OnRecreateTexture() {
    if (!CGfxRenderer::GetLowLevelRenderer()) return;
    CreateTextureAndVertices();
    m_framePending = true;
    if (m_texture && m_decoder) {
        m_decoder->Update(m_decoder->GetTime(), true, true);
        m_decoder->Render(m_texture);
    }
}

bool CGfxMoviePanel::OnSetCurrentFrame(uint32_t frame) {
    m_currentFrame = frame;
    if (m_decoder) {
        m_decoder->Update(float(frame) * 0.01f * m_durationRatio, true, false);
        if (m_texture) m_decoder->Render(m_texture);
        RefreshCurrentFrame();
    }
    m_verticesDirty = true;
    return true;
}

bool CGfxMoviePanel::OnStop() {
    if (m_decoder) {
        m_decoder->Rewind();
        RefreshCurrentFrame();
    }
    return true;
}

bool CGfxMoviePanel::OnSetColor() {
    m_verticesDirty = true;
    return true;
}

float CGfxMoviePanel::AdvanceSyncClock(float clock, float dt, float sourceTime) {
    if (sourceTime <= 0.1f) return 0.0f;
    const float candidate = clock + dt;
    const float target = sourceTime - 0.1f;
    const float ahead = candidate - target;
    if (std::fabs(ahead) <= 0.1f) return candidate;
    if (ahead < -0.1f || ahead > 0.5f) return target;
    return clock > target ? clock : target;
}

bool CGfxMoviePanel::OnUpdate(float seconds) {
    Profiler::ScopedSample scope("CGfxMoviePanel::OnUpdate");
    bool synced = false;
    if (m_syncSource) {
        if (!m_syncSource->IsActive())
            m_syncSource.reset();
        else
            synced = true;
    }
    if (!m_decoder || !m_playing || m_paused || !m_decoder->IsReady()) return true;
    float time = seconds;
    if (synced) {
        m_syncClock = AdvanceSyncClock(m_syncClock, seconds, m_syncSource->GetTime());
        time = m_syncClock;
    }
    if (m_decoder->Update(time, synced, false)) {
        RefreshCurrentFrame();
        m_framePending = true;
        m_firstFrameFetched = true;
        return true;
    }
    if (m_looped) {
        m_decoder->Rewind();
        m_hasLooped = true;
        m_decoder->Update(0.0f, false, false);
        RefreshCurrentFrame();
        m_framePending = true;
    } else {
        m_playing = m_paused = false;
        m_hasFinished = true;
    }
    return true;
}

void CGfxMoviePanel::UpdateVB() {
    if (!m_vertices.HasValidVertices() || !m_texture) return;
    const uint32_t colour = PackColour(m_color);
    const float textureWidth = float(m_texture->GetWidth()), textureHeight = float(m_texture->GetHeight());
    m_maxU = textureWidth > 0.0f ? float(m_pictureWidth) / textureWidth : 0.0f;
    m_maxV = textureHeight > 0.0f ? float(m_pictureHeight) / textureHeight : 0.0f;
    m_frameRect[2] = m_maxU;
    m_frameRect[3] = m_maxV;
    const SQuadVertex quad[6] = {
        {0, 0, 0, colour, 0, 0},      {1, 0, 0, colour, m_maxU, 0},      {0, 1, 0, colour, 0, m_maxV},
        {1, 0, 0, colour, m_maxU, 0}, {1, 1, 0, colour, m_maxU, m_maxV}, {0, 1, 0, colour, 0, m_maxV},
    };
    if (!m_vertices.WriteVertices(0, 6, quad))
        RendererLog(3, __FILE__, __LINE__, "CGfxMoviePanel::UpdateVB", "Loading vertices to buffer failed!");
    m_verticesDirty = false;
    m_vertices.ClearDirty();
}

bool CGfxMoviePanel::OnPreRender() {
    Profiler::ScopedSample scope("CGfxMoviePanel::OnPreRender");
    if (!m_decoderReady && m_decoder && m_decoder->IsReady()) {
        m_decoderReady = true;
        m_decoder->GetSize(m_pictureWidth, m_pictureHeight);
        m_decoder->GetTextureSize(m_textureWidth, m_textureHeight);
        m_decoder->GetFrameCount(m_frameCount);
        OnReleaseTexture();
        OnRecreateTexture();
        m_verticesDirty = m_framePending = true;
        m_firstFrameFetched = m_uploadedOnce = false;
    }
    if (m_verticesDirty || m_vertices.IsDirty()) UpdateVB();
    if (!m_firstFrameFetched) {
        if (m_decoder && m_decoder->Update(0.0f, false, false)) {
            RefreshCurrentFrame();
            m_framePending = true;
        }
        m_firstFrameFetched = true;
    }
    if (m_framePending && m_texture) {
        if (m_decoder &&
            ((m_playing && !m_paused) || !m_uploadedOnce || int32_t(m_currentFrame) != m_lastUploadedFrame)) {
            m_decoder->Render(m_texture);
        }
        m_uploadedOnce = true;
        m_lastUploadedFrame = int32_t(m_currentFrame);
        m_framePending = false;
    }
    return true;
}

bool CGfxMoviePanel::OnRender(IRenderer* renderer) {
    Profiler::ScopedSample scope("CGfxMoviePanel::OnRender");
    if (!renderer || !m_vertices.HasValidVertices() || !m_texture) return false;
    if (m_decoder && m_decoder->RenderDirect(renderer)) return true;
    renderer->SetTexture(0, m_texture);
    renderer->SetVertexBuffer(m_vertices.GetVertexBuffer());
    renderer->Render(kPrimitiveTriangleList, m_vertices.GetOffset(), 2);
    return true;
}

}  // namespace zk
