#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/GlDeviceEnter.h"

#include "platform/gfx9/FaultPlan.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"
#include "platform/gfx9/VertexBuffer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>

namespace plat::gfx9 {

namespace {
std::atomic<std::uint32_t> glErrorsSeen{0};
}  // namespace

std::uint32_t GlErrorsSeen() { return glErrorsSeen.load(); }

GlDevice::GlDevice(Object* object, const Caps& caps, WindowHandle window)
    : m_Object(object), m_Caps(caps), m_Window(window), m_Owner(std::this_thread::get_id()) {
    m_Object->AddRef();
}

Result GlDevice::Create(Object* object, const Caps& caps, WindowHandle focusWindow, PresentParameters* params,
                        Device** out) {
    WindowHandle window = params->deviceWindow ? params->deviceWindow : focusWindow;
    if (!window) {
        GFX9_LOG_ERROR("CreateDevice: no window");
        return Result::InvalidCall;
    }
    auto* device = new GlDevice(object, caps, window);
    const Result r = device->Init(params);
    if (Failed(r)) {
        device->GlDevice::Release();
        return r;
    }
    *out = device;
    return Result::Ok;
}

Result GlDevice::ValidatePresentParameters(const PresentParameters& p, bool forDevice) const {
    const bool formatOk = p.backBufferFormat == Format::X8R8G8B8 || p.backBufferFormat == Format::A8R8G8B8 ||
                          p.backBufferFormat == Format::Unknown;
    const bool intervalOk =
        p.presentationInterval == PresentInterval::Default || p.presentationInterval == PresentInterval::Immediate ||
        (p.presentationInterval == PresentInterval::One && (m_Caps.presentationIntervals & PresentInterval::One));
    if (!formatOk || p.backBufferCount > 1 || p.multiSampleType != MultiSample::None || p.multiSampleQuality != 0 ||
        p.swapEffect >= SwapEffect::Count || !intervalOk || p.backBufferWidth > m_Caps.maxTextureWidth ||
        p.backBufferHeight > m_Caps.maxTextureHeight ||
        (!p.windowed && forDevice && (p.backBufferWidth == 0 || p.backBufferHeight == 0))) {
        GFX9_LOG_ERROR("invalid presentation parameters");
        return Result::InvalidCall;
    }
    if (p.enableAutoDepthStencil) {
        GFX9_LOG_ERROR("depth buffers are not available");
        return Result::NotAvailable;
    }
    return Result::Ok;
}

Result GlDevice::Init(PresentParameters* params) {
    if (Result r = ValidatePresentParameters(*params, true); Failed(r)) return r;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        GFX9_LOG_ERROR("no OpenGL context for the window: %s", SDL_GetError());
        return Result::NotAvailable;
    }
    if (!LoadGlFunctions(m_Gl)) return Result::NotAvailable;
    auto plan = GetFaultPlan();
    m_ClipControl = m_Gl.ClipControl && !(plan && plan->disableClipControl);
    if (m_ClipControl) {
        m_Gl.ClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
        // Clip control keeps the winding as seen on screen: clockwise is front.
        m_Gl.FrontFace(GL_CW);
    } else {
        // The projection fix-up flips y, which turns the winding round.
        m_Gl.FrontFace(GL_CCW);
    }
    m_Gl.Disable(GL_DITHER);
    m_Gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    m_Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // A stage that is on but has no texture reads opaque black.
    const std::uint32_t black = 0xFF000000u;
    m_Gl.GenTextures(1, &m_BlackTexture);
    m_Gl.ActiveTexture(GL_TEXTURE0);
    m_Gl.BindTexture(GL_TEXTURE_2D, m_BlackTexture);
    m_Gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &black);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    PresentParameters p = *params;
    p.deviceWindow = m_Window;
    m_Implicit = new SwapChain(this, p, true);
    if (Result r = m_Implicit->CreateGl(); Failed(r)) return r;
    params->backBufferWidth = m_Implicit->m_Params.backBufferWidth;
    params->backBufferHeight = m_Implicit->m_Params.backBufferHeight;
    ApplyWindowMode(p);
    SetDefaultStates();
    m_RenderTarget = &m_Implicit->m_BackBuffer;
    RebindRenderTarget();
    while (m_Gl.GetError() != GL_NO_ERROR) {
    }
    GFX9_LOG_MESSAGE("device created on '%s' (%ux%u, clip control %s)",
                     m_Object->GetRuntime()->Driver().renderer.c_str(), params->backBufferWidth,
                     params->backBufferHeight, m_ClipControl ? "yes" : "no");
    return Result::Ok;
}

void GlDevice::ApplyWindowMode(const PresentParameters& p) {
    if (SDL_SetWindowFullscreen(m_Window, p.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        GFX9_LOG_WARNING("full-screen switch failed: %s", SDL_GetError());
    const int interval = p.presentationInterval == PresentInterval::Immediate ? 0 : 1;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval == 1 && (m_Caps.presentationIntervals & PresentInterval::One))
        GFX9_LOG_WARNING("vertical sync can't be set: %s", SDL_GetError());
}

void GlDevice::SetDefaultStates() {
    m_Rs.fill(0);
    m_Rs[static_cast<std::size_t>(RS::ZWriteEnable)] = 1;
    m_Rs[static_cast<std::size_t>(RS::FillMode)] = static_cast<std::uint32_t>(Fill::Solid);
    m_Rs[static_cast<std::size_t>(RS::CullMode)] = static_cast<std::uint32_t>(Cull::CCW);
    m_Rs[static_cast<std::size_t>(RS::AlphaFunc)] = static_cast<std::uint32_t>(Cmp::Always);
    m_Rs[static_cast<std::size_t>(RS::SrcBlend)] = static_cast<std::uint32_t>(Blend::One);
    m_Rs[static_cast<std::size_t>(RS::DestBlend)] = static_cast<std::uint32_t>(Blend::Zero);
    m_Rs[static_cast<std::size_t>(RS::BlendOp)] = static_cast<std::uint32_t>(BlendOp::Add);
    m_Rs[static_cast<std::size_t>(RS::BlendFactor)] = 0xFFFFFFFFu;
    m_Rs[static_cast<std::size_t>(RS::Lighting)] = 1;
    m_Rs[static_cast<std::size_t>(RS::ColorVertex)] = 1;
    for (std::uint32_t i = 0; i < kMaxStages; ++i) {
        StageState& s = m_Stages[i];
        if (s.texture) s.texture->Release();
        s = StageState{};
        const bool first = i == 0;
        s.tss[static_cast<std::size_t>(TSS::ColorOp)] =
            static_cast<std::uint32_t>(first ? TOP::Modulate : TOP::Disable);
        s.tss[static_cast<std::size_t>(TSS::AlphaOp)] =
            static_cast<std::uint32_t>(first ? TOP::SelectArg1 : TOP::Disable);
        s.tss[static_cast<std::size_t>(TSS::ColorArg1)] = static_cast<std::uint32_t>(TA::Texture);
        s.tss[static_cast<std::size_t>(TSS::ColorArg2)] = static_cast<std::uint32_t>(TA::Current);
        s.tss[static_cast<std::size_t>(TSS::AlphaArg1)] = static_cast<std::uint32_t>(TA::Texture);
        s.tss[static_cast<std::size_t>(TSS::AlphaArg2)] = static_cast<std::uint32_t>(TA::Current);
        s.tss[static_cast<std::size_t>(TSS::TexCoordIndex)] = i;
        s.tss[static_cast<std::size_t>(TSS::Constant)] = 0xFFFFFFFFu;
        s.samp[static_cast<std::size_t>(SAMP::AddressU)] = static_cast<std::uint32_t>(TextureAddress::Wrap);
        s.samp[static_cast<std::size_t>(SAMP::AddressV)] = static_cast<std::uint32_t>(TextureAddress::Wrap);
        s.samp[static_cast<std::size_t>(SAMP::MagFilter)] = static_cast<std::uint32_t>(TextureFilter::Point);
        s.samp[static_cast<std::size_t>(SAMP::MinFilter)] = static_cast<std::uint32_t>(TextureFilter::Point);
        s.samp[static_cast<std::size_t>(SAMP::MipFilter)] = static_cast<std::uint32_t>(TextureFilter::None);
    }
    m_Transforms.fill(Matrix{});
    m_Material = Material{};
    m_Fvf = 0;
    if (m_Stream) m_Stream->Release();
    if (m_Indices) m_Indices->Release();
    m_Stream = nullptr;
    m_Indices = nullptr;
    m_StreamOffset = m_StreamStride = 0;
    const auto& bb = m_Implicit->m_Params;
    m_Viewport = Viewport{0, 0, bb.backBufferWidth, bb.backBufferHeight, 0.0f, 1.0f};
    m_Dirty = DirtyAll;
    m_UnitsKnown = false;
    m_ArraysBase = ~std::uintptr_t{0};
    m_BoundArrayBuffer = 0;
}

GlDevice::~GlDevice() {
    if (m_Context) {
        SDL_GL_MakeCurrent(m_Window, m_Context);
        ReleaseBindings();
        // Orphaning unregisters nothing (the device is going), so walk a copy.
        std::vector<Resource*> resources;
        resources.swap(m_Resources);
        for (Resource* r : resources) r->Orphan();
        if (m_Implicit) {
            m_Implicit->ReleaseGl();
            m_Implicit->m_Device = nullptr;
            delete m_Implicit;
        }
        if (m_BlackTexture) m_Gl.DeleteTextures(1, &m_BlackTexture);
        while (m_Gl.GetError() != GL_NO_ERROR) {
        }
        SDL_GL_MakeCurrent(m_Window, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    } else if (m_Implicit) {
        m_Implicit->m_Device = nullptr;
        delete m_Implicit;
    }
    m_Object->Release();
}

void GlDevice::ReleaseBindings() {
    for (StageState& s : m_Stages) {
        if (s.texture) s.texture->Release();
        s.texture = nullptr;
    }
    if (m_Stream) m_Stream->Release();
    if (m_Indices) m_Indices->Release();
    m_Stream = nullptr;
    m_Indices = nullptr;
    if (m_RenderTarget && m_Implicit && m_RenderTarget != &m_Implicit->m_BackBuffer) m_RenderTarget->Release();
    m_RenderTarget = m_Implicit ? &m_Implicit->m_BackBuffer : nullptr;
}

std::uint32_t GlDevice::Release() {
    if (std::this_thread::get_id() != m_Owner) {
        GFX9_LOG_ERROR("Release: refused, the device belongs to another thread");
        return RefCount();
    }
    return RefCounted::Release();
}

bool GlDevice::Enter(const char* call) {
    if (std::this_thread::get_id() != m_Owner) {
        GFX9_LOG_ERROR("%s: refused, the device belongs to another thread", call);
        return false;
    }
    if (SDL_GL_GetCurrentContext() != m_Context) SDL_GL_MakeCurrent(m_Window, static_cast<SDL_GLContext>(m_Context));
    return true;
}

void GlDevice::CheckGlErrors(const char* call) {
    for (GLenum e = m_Gl.GetError(); e != GL_NO_ERROR; e = m_Gl.GetError()) {
        ++glErrorsSeen;
        GFX9_LOG_ERROR("%s left OpenGL error 0x%04X", call, e);
    }
}

void GlDevice::Register(Resource* resource) { m_Resources.push_back(resource); }

void GlDevice::Unregister(Resource* resource) { std::erase(m_Resources, resource); }

void GlDevice::ForgetGlBindings() {
    m_UnitsKnown = false;
    m_Dirty |= DirtyStages | DirtyArrays;
    m_ArraysBase = ~std::uintptr_t{0};
    m_BoundArrayBuffer = 0;
}

void GlDevice::RebindRenderTarget() {
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, m_RenderTarget ? m_RenderTarget->Fbo() : 0);
}

Result GlDevice::TestCooperativeLevel() {
    GFX9_ENTER("TestCooperativeLevel");
    if (auto plan = GetFaultPlan(); plan && !plan->cooperativeLevels.empty()) {
        const Result r = plan->cooperativeLevels.front();
        plan->cooperativeLevels.pop_front();
        m_Coop = r == Result::DeviceLost ? Coop::Lost : r == Result::DeviceNotReset ? Coop::NotReset : m_Coop;
        if (r == Result::Ok) m_Coop = Coop::Ok;
        return r;
    }
    if (m_Coop == Coop::Ok) return Result::Ok;
    m_Coop = Coop::NotReset;
    return Result::DeviceNotReset;
}

Result GlDevice::Reset(PresentParameters* params) {
    GFX9_ENTER("Reset");
    if (!params) return Result::InvalidCall;
    if (Result r = ValidatePresentParameters(*params, true); Failed(r)) return r;
    if (m_LiveDefaultPool > 0 || m_Implicit->RefCount() > 1) {
        GFX9_LOG_ERROR("Reset refused: %d default-pool resources and %u back-buffer references are alive",
                       m_LiveDefaultPool, m_Implicit->RefCount() - 1);
        if (m_Coop == Coop::Ok) m_Coop = Coop::NotReset;
        return Result::InvalidCall;
    }
    if (m_Coop == Coop::Lost) return Result::DeviceLost;
    if (auto plan = GetFaultPlan(); plan && !plan->resetResults.empty()) {
        const Result r = plan->resetResults.front();
        plan->resetResults.pop_front();
        if (Failed(r)) {
            GFX9_LOG_ERROR("Reset failed by the fault plan: %s", ResultName(r));
            m_Coop = Coop::NotReset;
            return r;
        }
    }
    ReleaseBindings();
    m_InScene = false;
    PresentParameters p = *params;
    p.deviceWindow = m_Window;
    m_Implicit->ReleaseGl();
    m_Implicit->m_Params = p;
    if (Result r = m_Implicit->CreateGl(); Failed(r)) {
        m_Coop = Coop::NotReset;
        return r;
    }
    params->backBufferWidth = m_Implicit->m_Params.backBufferWidth;
    params->backBufferHeight = m_Implicit->m_Params.backBufferHeight;
    ApplyWindowMode(p);
    SetDefaultStates();
    m_RenderTarget = &m_Implicit->m_BackBuffer;
    RebindRenderTarget();
    m_Coop = Coop::Ok;
    return Result::Ok;
}

Result GlDevice::Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion) {
    GFX9_ENTER("Present");
    if (source || dest || dirtyRegion || (destWindow && destWindow != m_Window) || m_InScene)
        return Result::InvalidCall;
    if (m_Coop != Coop::Ok) return Result::DeviceLost;
    return m_Implicit->PresentNow();
}

Result GlDevice::BeginScene() {
    GFX9_ENTER("BeginScene");
    if (m_InScene) return Result::InvalidCall;
    m_InScene = true;
    return Result::Ok;
}

Result GlDevice::EndScene() {
    GFX9_ENTER("EndScene");
    if (!m_InScene) return Result::InvalidCall;
    m_InScene = false;
    return Result::Ok;
}

Result GlDevice::Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float, std::uint32_t) {
    GFX9_ENTER("Clear");
    if ((count > 0 && !rects) || (flags & ~ClearFlag::Mask) || flags == 0) return Result::InvalidCall;
    if (flags & (ClearFlag::ZBuffer | ClearFlag::Stencil)) return Result::InvalidCall;  // no depth surface
    if (m_Coop != Coop::Ok) return Result::Ok;
    m_Gl.ClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                    (color >> 24) / 255.0f);
    m_Gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A clear of the whole target needs no scissor (drivers clear it fastest).
    if (count == 0 && m_Viewport.x == 0 && m_Viewport.y == 0 && m_Viewport.width == m_RenderTarget->Width() &&
        m_Viewport.height == m_RenderTarget->Height()) {
        m_Gl.Clear(GL_COLOR_BUFFER_BIT);
        return Result::Ok;
    }
    m_Gl.Enable(GL_SCISSOR_TEST);
    const std::int64_t vx0 = m_Viewport.x, vy0 = m_Viewport.y;
    const std::int64_t vx1 = vx0 + m_Viewport.width, vy1 = vy0 + m_Viewport.height;
    auto clearBox = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        x0 = std::max(x0, vx0);
        y0 = std::max(y0, vy0);
        x1 = std::min(x1, vx1);
        y1 = std::min(y1, vy1);
        if (x1 <= x0 || y1 <= y0) return;
        // Rows are counted from the top in both framebuffer conventions.
        m_Gl.Scissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
                     static_cast<GLsizei>(y1 - y0));
        m_Gl.Clear(GL_COLOR_BUFFER_BIT);
    };
    if (count == 0) {
        clearBox(vx0, vy0, vx1, vy1);
    } else {
        for (std::uint32_t i = 0; i < count; ++i)
            clearBox(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
    }
    m_Gl.Disable(GL_SCISSOR_TEST);
    return Result::Ok;
}

bool GlDevice::IsOwnSurface(Surface* surface) const {
    switch (surface->m_Kind) {
        case Surface::Kind::TextureLevel:
            return surface->m_Texture->m_Device == this;
        case Surface::Kind::BackBuffer:
            return surface->m_Chain->m_Device == this || surface->m_Chain == m_Implicit;
        case Surface::Kind::Plain:
            return surface->m_Plain->m_Device == this;
    }
    return false;
}

Result GlDevice::GetSwapChain(std::uint32_t index, SwapChain** out) {
    GFX9_ENTER("GetSwapChain");
    if (!out || index != 0) return Result::InvalidCall;
    m_Implicit->AddRef();
    *out = m_Implicit;
    return Result::Ok;
}

Result GlDevice::GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) {
    GFX9_ENTER("GetBackBuffer");
    if (!out || swapChain != 0) return Result::InvalidCall;
    return m_Implicit->GetBackBuffer(index, type, out);
}

Result GlDevice::SetRenderTarget(std::uint32_t index, Surface* surface) {
    GFX9_ENTER("SetRenderTarget");
    if (index != 0 || !surface || !IsOwnSurface(surface) || !surface->IsRenderTarget()) return Result::InvalidCall;
    if (surface != m_RenderTarget) {
        if (surface != &m_Implicit->m_BackBuffer) surface->AddRef();
        if (m_RenderTarget != &m_Implicit->m_BackBuffer) m_RenderTarget->Release();
        m_RenderTarget = surface;
    }
    RebindRenderTarget();
    m_Viewport = Viewport{0, 0, surface->Width(), surface->Height(), 0.0f, 1.0f};
    m_Dirty |= DirtyViewport | DirtyTransforms;
    return Result::Ok;
}

Result GlDevice::GetRenderTarget(std::uint32_t index, Surface** out) {
    GFX9_ENTER("GetRenderTarget");
    if (index != 0 || !out) return Result::InvalidCall;
    m_RenderTarget->AddRef();
    *out = m_RenderTarget;
    return Result::Ok;
}

Result GlDevice::SetDepthStencilSurface(Surface* surface) {
    GFX9_ENTER("SetDepthStencilSurface");
    return surface ? Result::InvalidCall : Result::Ok;
}

Result GlDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination) {
    GFX9_ENTER("GetRenderTargetData");
    if (!renderTarget || !destination || !IsOwnSurface(renderTarget) || !IsOwnSurface(destination) ||
        !renderTarget->IsRenderTarget() || destination->m_Kind != Surface::Kind::Plain ||
        destination->m_Plain->m_Locked || renderTarget->Width() != destination->Width() ||
        renderTarget->Height() != destination->Height() ||
        renderTarget->SurfaceFormat() != destination->SurfaceFormat())
        return Result::InvalidCall;
    if (m_Coop != Coop::Ok) return Result::DeviceLost;
    m_Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, renderTarget->Fbo());
    // Framebuffers hold rows top first, so this reads the top row first.
    m_Gl.ReadPixels(0, 0, static_cast<GLsizei>(renderTarget->Width()), static_cast<GLsizei>(renderTarget->Height()),
                    GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, destination->m_Plain->m_Bits.data());
    RebindRenderTarget();
    return Result::Ok;
}

}  // namespace plat::gfx9
