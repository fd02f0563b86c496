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

CGfxMoviePanel::CGfxMoviePanel(std::shared_ptr<CMovieDecoder> decoder) : m_Decoder(std::move(decoder)) {}

CGfxMoviePanel::~CGfxMoviePanel() {
    m_Texture.reset();
    m_SyncSource.reset();
    m_Vertices.FreeVertices();
    if (m_Decoder && m_ResourcesLoaded) m_Decoder->Unload();
}

float CGfxMoviePanel::ConvertFrameToTime(uint32_t frame) { return float(frame) * 0.01f * m_DurationRatio; }

uint32_t CGfxMoviePanel::ConvertTimeToFrame(float seconds) {
    if (m_DurationRatio <= 0.0f) return 0;
    const float frames = seconds * 100.0f / m_DurationRatio;
    // Negative or unbounded times clamp instead of overflowing the cast.
    if (!(frames > 0.0f)) return 0;
    if (frames >= 4294967040.0f) return 0xFFFFFF00u;
    return uint32_t(frames);
}

bool CGfxMoviePanel::Create(const std::string& name) {
    if (!m_Decoder || name.empty()) return false;
    m_Name = name;
    return m_Decoder->DoCreate(name);
}

void CGfxMoviePanel::RefreshCurrentFrame() {
    if (!m_Decoder) return;
    const uint32_t frame = ConvertTimeToFrame(m_Decoder->GetTime());
    if (frame != m_CurrentFrame) m_FrameChanged = true;
    m_CurrentFrame = frame;
}

bool CGfxMoviePanel::CreateTextureAndVertices() {
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!renderer || m_TextureWidth == 0 || m_TextureHeight == 0) return false;
    m_Vertices.AllocVertices(kVertexType2D, 6);
    STextureDesc description;
    description.format = kTexFormatVideo;
    description.width = int32_t(m_TextureWidth);
    description.height = int32_t(m_TextureHeight);
    m_Texture = renderer->CreateTexture(description);
    if (!m_Texture) {
        description.format = kTexFormatArgb;
        m_Texture = renderer->CreateTexture(description);
    }
    return m_Texture != nullptr;
}

bool CGfxMoviePanel::OnLoadResources() {
    if (m_Decoder) {
        // A damaged file is reported here; its movie then ends as soon as it
        // is played, instead of looping over nothing.
        m_LoadFailed = !m_Decoder->DoLoad();
        if (m_LoadFailed)
            RendererLog(3, __FILE__, __LINE__, "CGfxMoviePanel::OnLoadResources", "Movie %s could not be loaded",
                        m_Name.c_str());
        m_DecoderReady = m_Decoder->IsReady();
        if (m_DecoderReady) {
            m_Decoder->GetSize(m_PictureWidth, m_PictureHeight);
            m_Decoder->GetTextureSize(m_TextureWidth, m_TextureHeight);
            m_Decoder->GetFrameCount(m_FrameCount);
        }
        // Loaded again, the movie goes on where it stood.
        if (m_TimeHeld) m_Decoder->Update(m_HeldTime, true, false);
        m_TimeHeld = false;
    } else {
        m_DecoderReady = false;
        m_TextureWidth = m_TextureHeight = 0;
        m_FrameCount = 0;
    }
    CreateTextureAndVertices();
    m_VerticesDirty = m_FramePending = true;
    m_FirstFrameFetched = m_UploadedOnce = false;
    return true;
}

bool CGfxMoviePanel::OnUnloadResources() {
    m_Vertices.FreeVertices();
    m_Texture.reset();
    if (m_Decoder) {
        m_HeldTime = m_Decoder->GetTime();
        m_TimeHeld = true;
        m_Decoder->Unload();
    }
    return true;
}

void CGfxMoviePanel::OnReleaseTexture() { m_Texture.reset(); }

void CGfxMoviePanel::OnRecreateTexture() {
    if (!CGfxRenderer::GetLowLevelRenderer()) return;
    CreateTextureAndVertices();
    m_FramePending = true;
    if (m_Texture && m_Decoder) {
        m_Decoder->Update(m_Decoder->GetTime(), true, true);
        m_Decoder->Render(m_Texture);
    }
}

bool CGfxMoviePanel::OnSetCurrentFrame(uint32_t frame) {
    m_CurrentFrame = frame;
    if (m_Decoder && !m_ResourcesLoaded) {
        // Remembered for the load: a released decoder cannot seek.
        m_HeldTime = ConvertFrameToTime(frame);
        m_TimeHeld = true;
    } else if (m_Decoder) {
        m_Decoder->Update(float(frame) * 0.01f * m_DurationRatio, true, false);
        if (m_Texture) m_Decoder->Render(m_Texture);
        RefreshCurrentFrame();
    }
    m_VerticesDirty = true;
    return true;
}

bool CGfxMoviePanel::OnStop() {
    m_HeldTime = 0.0f;
    if (m_Decoder && m_ResourcesLoaded) {
        m_Decoder->Rewind();
        RefreshCurrentFrame();
    }
    return true;
}

bool CGfxMoviePanel::OnSetColor() {
    m_VerticesDirty = true;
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
    if (m_SyncSource) {
        if (!m_SyncSource->IsActive())
            m_SyncSource.reset();
        else
            synced = true;
    }
    // Without resources there is nothing to decode: a released decoder
    // would report its end and stop a movie that is only hidden.
    if (!m_Decoder || !m_Playing || m_Paused || !m_ResourcesLoaded || !m_Decoder->IsReady()) return true;
    if (m_LoadFailed) {
        m_Playing = m_Paused = false;
        m_HasFinished = true;
        return true;
    }
    float time = seconds;
    if (synced) {
        m_SyncClock = AdvanceSyncClock(m_SyncClock, seconds, m_SyncSource->GetTime());
        time = m_SyncClock;
    }
    if (m_Decoder->Update(time, synced, false)) {
        RefreshCurrentFrame();
        m_FramePending = true;
        m_FirstFrameFetched = true;
        return true;
    }
    if (m_Looped) {
        m_Decoder->Rewind();
        m_HasLooped = true;
        m_Decoder->Update(0.0f, false, false);
        RefreshCurrentFrame();
        m_FramePending = true;
    } else {
        m_Playing = m_Paused = false;
        m_HasFinished = true;
    }
    return true;
}

void CGfxMoviePanel::UpdateVB() {
    if (!m_Vertices.HasValidVertices() || !m_Texture) return;
    const uint32_t colour = PackColour(m_Color);
    const float textureWidth = float(m_Texture->GetWidth()), textureHeight = float(m_Texture->GetHeight());
    m_MaxU = textureWidth > 0.0f ? float(m_PictureWidth) / textureWidth : 0.0f;
    m_MaxV = textureHeight > 0.0f ? float(m_PictureHeight) / textureHeight : 0.0f;
    m_FrameRect[2] = m_MaxU;
    m_FrameRect[3] = m_MaxV;
    const SQuadVertex quad[6] = {
        {0, 0, 0, colour, 0, 0},      {1, 0, 0, colour, m_MaxU, 0},      {0, 1, 0, colour, 0, m_MaxV},
        {1, 0, 0, colour, m_MaxU, 0}, {1, 1, 0, colour, m_MaxU, m_MaxV}, {0, 1, 0, colour, 0, m_MaxV},
    };
    if (!m_Vertices.WriteVertices(0, 6, quad))
        RendererLog(3, __FILE__, __LINE__, "CGfxMoviePanel::UpdateVB", "Loading vertices to buffer failed!");
    m_VerticesDirty = false;
    m_Vertices.ClearDirty();
}

bool CGfxMoviePanel::OnPreRender() {
    Profiler::ScopedSample scope("CGfxMoviePanel::OnPreRender");
    if (!m_ResourcesLoaded) return true;
    if (!m_DecoderReady && m_Decoder && m_Decoder->IsReady()) {
        m_DecoderReady = true;
        m_Decoder->GetSize(m_PictureWidth, m_PictureHeight);
        m_Decoder->GetTextureSize(m_TextureWidth, m_TextureHeight);
        m_Decoder->GetFrameCount(m_FrameCount);
        OnReleaseTexture();
        OnRecreateTexture();
        m_VerticesDirty = m_FramePending = true;
        m_FirstFrameFetched = m_UploadedOnce = false;
    }
    if (m_VerticesDirty || m_Vertices.IsDirty()) UpdateVB();
    if (!m_FirstFrameFetched) {
        if (m_Decoder && m_Decoder->Update(0.0f, false, false)) {
            RefreshCurrentFrame();
            m_FramePending = true;
        }
        m_FirstFrameFetched = true;
    }
    if (m_FramePending && m_Texture) {
        if (m_Decoder &&
            ((m_Playing && !m_Paused) || !m_UploadedOnce || int32_t(m_CurrentFrame) != m_LastUploadedFrame)) {
            m_Decoder->Render(m_Texture);
        }
        m_UploadedOnce = true;
        m_LastUploadedFrame = int32_t(m_CurrentFrame);
        m_FramePending = false;
    }
    return true;
}

bool CGfxMoviePanel::OnRender(IRenderer* renderer) {
    Profiler::ScopedSample scope("CGfxMoviePanel::OnRender");
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Texture) return false;
    if (m_Decoder && m_Decoder->RenderDirect(renderer)) return true;
    renderer->SetTexture(0, m_Texture);
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    renderer->Render(kPrimitiveTriangleList, m_Vertices.GetOffset(), 2);
    return true;
}

}  // namespace zk
