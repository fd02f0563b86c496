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
    : object_(object), caps_(caps), window_(window), owner_(std::this_thread::get_id()) {
    object_->AddRef();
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
        (p.presentationInterval == PresentInterval::One && (caps_.presentationIntervals & PresentInterval::One));
    if (!formatOk || p.backBufferCount > 1 || p.multiSampleType != MultiSample::None || p.multiSampleQuality != 0 ||
        p.swapEffect >= SwapEffect::Count || !intervalOk || p.backBufferWidth > caps_.maxTextureWidth ||
        p.backBufferHeight > caps_.maxTextureHeight ||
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
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        GFX9_LOG_ERROR("no OpenGL context for the window: %s", SDL_GetError());
        return Result::NotAvailable;
    }
    if (!LoadGlFunctions(gl_)) return Result::NotAvailable;
    auto plan = GetFaultPlan();
    clipControl_ = gl_.ClipControl && !(plan && plan->disableClipControl);
    if (clipControl_) {
        gl_.ClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
        // Clip control keeps the winding as seen on screen: clockwise is front.
        gl_.FrontFace(GL_CW);
    } else {
        // The projection fix-up flips y, which turns the winding round.
        gl_.FrontFace(GL_CCW);
    }
    gl_.Disable(GL_DITHER);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // A stage that is on but has no texture reads opaque black.
    const std::uint32_t black = 0xFF000000u;
    gl_.GenTextures(1, &blackTexture_);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, blackTexture_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &black);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    PresentParameters p = *params;
    p.deviceWindow = window_;
    implicit_ = new SwapChain(this, p, true);
    if (Result r = implicit_->CreateGl(); Failed(r)) return r;
    params->backBufferWidth = implicit_->params_.backBufferWidth;
    params->backBufferHeight = implicit_->params_.backBufferHeight;
    ApplyWindowMode(p);
    SetDefaultStates();
    renderTarget_ = &implicit_->backBuffer_;
    RebindRenderTarget();
    while (gl_.GetError() != GL_NO_ERROR) {
    }
    GFX9_LOG_MESSAGE("device created on '%s' (%ux%u, clip control %s)",
                     object_->GetRuntime()->Driver().renderer.c_str(), params->backBufferWidth,
                     params->backBufferHeight, clipControl_ ? "yes" : "no");
    return Result::Ok;
}

void GlDevice::ApplyWindowMode(const PresentParameters& p) {
    if (SDL_SetWindowFullscreen(window_, p.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        GFX9_LOG_WARNING("full-screen switch failed: %s", SDL_GetError());
    const int interval = p.presentationInterval == PresentInterval::Immediate ? 0 : 1;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval == 1 && (caps_.presentationIntervals & PresentInterval::One))
        GFX9_LOG_WARNING("vertical sync can't be set: %s", SDL_GetError());
}

void GlDevice::SetDefaultStates() {
    rs_.fill(0);
    rs_[static_cast<std::size_t>(RS::ZWriteEnable)] = 1;
    rs_[static_cast<std::size_t>(RS::FillMode)] = static_cast<std::uint32_t>(Fill::Solid);
    rs_[static_cast<std::size_t>(RS::CullMode)] = static_cast<std::uint32_t>(Cull::CCW);
    rs_[static_cast<std::size_t>(RS::AlphaFunc)] = static_cast<std::uint32_t>(Cmp::Always);
    rs_[static_cast<std::size_t>(RS::SrcBlend)] = static_cast<std::uint32_t>(Blend::One);
    rs_[static_cast<std::size_t>(RS::DestBlend)] = static_cast<std::uint32_t>(Blend::Zero);
    rs_[static_cast<std::size_t>(RS::BlendOp)] = static_cast<std::uint32_t>(BlendOp::Add);
    rs_[static_cast<std::size_t>(RS::BlendFactor)] = 0xFFFFFFFFu;
    rs_[static_cast<std::size_t>(RS::Lighting)] = 1;
    rs_[static_cast<std::size_t>(RS::ColorVertex)] = 1;
    for (std::uint32_t i = 0; i < kMaxStages; ++i) {
        StageState& s = stages_[i];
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
    transforms_.fill(Matrix{});
    material_ = Material{};
    fvf_ = 0;
    if (stream_) stream_->Release();
    if (indices_) indices_->Release();
    stream_ = nullptr;
    indices_ = nullptr;
    streamOffset_ = streamStride_ = 0;
    const auto& bb = implicit_->params_;
    viewport_ = Viewport{0, 0, bb.backBufferWidth, bb.backBufferHeight, 0.0f, 1.0f};
    dirty_ = DirtyAll;
    unitsKnown_ = false;
    arraysBase_ = ~std::uintptr_t{0};
    boundArrayBuffer_ = 0;
}

GlDevice::~GlDevice() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        ReleaseBindings();
        // Orphaning unregisters nothing (the device is going), so walk a copy.
        std::vector<Resource*> resources;
        resources.swap(resources_);
        for (Resource* r : resources) r->Orphan();
        if (implicit_) {
            implicit_->ReleaseGl();
            implicit_->device_ = nullptr;
            delete implicit_;
        }
        if (blackTexture_) gl_.DeleteTextures(1, &blackTexture_);
        while (gl_.GetError() != GL_NO_ERROR) {
        }
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    } else if (implicit_) {
        implicit_->device_ = nullptr;
        delete implicit_;
    }
    object_->Release();
}

void GlDevice::ReleaseBindings() {
    for (StageState& s : stages_) {
        if (s.texture) s.texture->Release();
        s.texture = nullptr;
    }
    if (stream_) stream_->Release();
    if (indices_) indices_->Release();
    stream_ = nullptr;
    indices_ = nullptr;
    if (renderTarget_ && implicit_ && renderTarget_ != &implicit_->backBuffer_) renderTarget_->Release();
    renderTarget_ = implicit_ ? &implicit_->backBuffer_ : nullptr;
}

std::uint32_t GlDevice::Release() {
    if (std::this_thread::get_id() != owner_) {
        GFX9_LOG_ERROR("Release: refused, the device belongs to another thread");
        return RefCount();
    }
    return RefCounted::Release();
}

bool GlDevice::Enter(const char* call) {
    if (std::this_thread::get_id() != owner_) {
        GFX9_LOG_ERROR("%s: refused, the device belongs to another thread", call);
        return false;
    }
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    return true;
}

void GlDevice::CheckGlErrors(const char* call) {
    for (GLenum e = gl_.GetError(); e != GL_NO_ERROR; e = gl_.GetError()) {
        ++glErrorsSeen;
        GFX9_LOG_ERROR("%s left OpenGL error 0x%04X", call, e);
    }
}

void GlDevice::Register(Resource* resource) { resources_.push_back(resource); }

void GlDevice::Unregister(Resource* resource) { std::erase(resources_, resource); }

void GlDevice::ForgetGlBindings() {
    unitsKnown_ = false;
    dirty_ |= DirtyStages | DirtyArrays;
    arraysBase_ = ~std::uintptr_t{0};
    boundArrayBuffer_ = 0;
}

void GlDevice::RebindRenderTarget() { gl_.BindFramebuffer(GL_FRAMEBUFFER, renderTarget_ ? renderTarget_->Fbo() : 0); }

Result GlDevice::TestCooperativeLevel() {
    GFX9_ENTER("TestCooperativeLevel");
    if (auto plan = GetFaultPlan(); plan && !plan->cooperativeLevels.empty()) {
        const Result r = plan->cooperativeLevels.front();
        plan->cooperativeLevels.pop_front();
        coop_ = r == Result::DeviceLost ? Coop::Lost : r == Result::DeviceNotReset ? Coop::NotReset : coop_;
        if (r == Result::Ok) coop_ = Coop::Ok;
        return r;
    }
    if (coop_ == Coop::Ok) return Result::Ok;
    coop_ = Coop::NotReset;
    return Result::DeviceNotReset;
}

Result GlDevice::Reset(PresentParameters* params) {
    GFX9_ENTER("Reset");
    if (!params) return Result::InvalidCall;
    if (Result r = ValidatePresentParameters(*params, true); Failed(r)) return r;
    if (liveDefaultPool_ > 0 || implicit_->RefCount() > 1) {
        GFX9_LOG_ERROR("Reset refused: %d default-pool resources and %u back-buffer references are alive",
                       liveDefaultPool_, implicit_->RefCount() - 1);
        if (coop_ == Coop::Ok) coop_ = Coop::NotReset;
        return Result::InvalidCall;
    }
    if (coop_ == Coop::Lost) return Result::DeviceLost;
    if (auto plan = GetFaultPlan(); plan && !plan->resetResults.empty()) {
        const Result r = plan->resetResults.front();
        plan->resetResults.pop_front();
        if (Failed(r)) {
            GFX9_LOG_ERROR("Reset failed by the fault plan: %s", ResultName(r));
            coop_ = Coop::NotReset;
            return r;
        }
    }
    ReleaseBindings();
    inScene_ = false;
    PresentParameters p = *params;
    p.deviceWindow = window_;
    implicit_->ReleaseGl();
    implicit_->params_ = p;
    if (Result r = implicit_->CreateGl(); Failed(r)) {
        coop_ = Coop::NotReset;
        return r;
    }
    params->backBufferWidth = implicit_->params_.backBufferWidth;
    params->backBufferHeight = implicit_->params_.backBufferHeight;
    ApplyWindowMode(p);
    SetDefaultStates();
    renderTarget_ = &implicit_->backBuffer_;
    RebindRenderTarget();
    coop_ = Coop::Ok;
    return Result::Ok;
}

Result GlDevice::Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion) {
    GFX9_ENTER("Present");
    if (source || dest || dirtyRegion || (destWindow && destWindow != window_) || inScene_) return Result::InvalidCall;
    if (coop_ != Coop::Ok) return Result::DeviceLost;
    return implicit_->PresentNow();
}

Result GlDevice::BeginScene() {
    GFX9_ENTER("BeginScene");
    if (inScene_) return Result::InvalidCall;
    inScene_ = true;
    return Result::Ok;
}

Result GlDevice::EndScene() {
    GFX9_ENTER("EndScene");
    if (!inScene_) return Result::InvalidCall;
    inScene_ = false;
    return Result::Ok;
}

Result GlDevice::Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float, std::uint32_t) {
    GFX9_ENTER("Clear");
    if ((count > 0 && !rects) || (flags & ~ClearFlag::Mask) || flags == 0) return Result::InvalidCall;
    if (flags & (ClearFlag::ZBuffer | ClearFlag::Stencil)) return Result::InvalidCall;  // no depth surface
    if (coop_ != Coop::Ok) return Result::Ok;
    gl_.ClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                   (color >> 24) / 255.0f);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A clear of the whole target needs no scissor (drivers clear it fastest).
    if (count == 0 && viewport_.x == 0 && viewport_.y == 0 && viewport_.width == renderTarget_->Width() &&
        viewport_.height == renderTarget_->Height()) {
        gl_.Clear(GL_COLOR_BUFFER_BIT);
        return Result::Ok;
    }
    gl_.Enable(GL_SCISSOR_TEST);
    const std::int64_t vx0 = viewport_.x, vy0 = viewport_.y;
    const std::int64_t vx1 = vx0 + viewport_.width, vy1 = vy0 + viewport_.height;
    auto clearBox = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        x0 = std::max(x0, vx0);
        y0 = std::max(y0, vy0);
        x1 = std::min(x1, vx1);
        y1 = std::min(y1, vy1);
        if (x1 <= x0 || y1 <= y0) return;
        // Rows are counted from the top in both framebuffer conventions.
        gl_.Scissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
                    static_cast<GLsizei>(y1 - y0));
        gl_.Clear(GL_COLOR_BUFFER_BIT);
    };
    if (count == 0) {
        clearBox(vx0, vy0, vx1, vy1);
    } else {
        for (std::uint32_t i = 0; i < count; ++i)
            clearBox(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
    }
    gl_.Disable(GL_SCISSOR_TEST);
    return Result::Ok;
}

bool GlDevice::IsOwnSurface(Surface* surface) const {
    switch (surface->kind_) {
        case Surface::Kind::TextureLevel:
            return surface->texture_->device_ == this;
        case Surface::Kind::BackBuffer:
            return surface->chain_->device_ == this || surface->chain_ == implicit_;
        case Surface::Kind::Plain:
            return surface->plain_->device_ == this;
    }
    return false;
}

Result GlDevice::GetSwapChain(std::uint32_t index, SwapChain** out) {
    GFX9_ENTER("GetSwapChain");
    if (!out || index != 0) return Result::InvalidCall;
    implicit_->AddRef();
    *out = implicit_;
    return Result::Ok;
}

Result GlDevice::GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) {
    GFX9_ENTER("GetBackBuffer");
    if (!out || swapChain != 0) return Result::InvalidCall;
    return implicit_->GetBackBuffer(index, type, out);
}

Result GlDevice::SetRenderTarget(std::uint32_t index, Surface* surface) {
    GFX9_ENTER("SetRenderTarget");
    if (index != 0 || !surface || !IsOwnSurface(surface) || !surface->IsRenderTarget()) return Result::InvalidCall;
    if (surface != renderTarget_) {
        if (surface != &implicit_->backBuffer_) surface->AddRef();
        if (renderTarget_ != &implicit_->backBuffer_) renderTarget_->Release();
        renderTarget_ = surface;
    }
    RebindRenderTarget();
    viewport_ = Viewport{0, 0, surface->Width(), surface->Height(), 0.0f, 1.0f};
    dirty_ |= DirtyViewport | DirtyTransforms;
    return Result::Ok;
}

Result GlDevice::GetRenderTarget(std::uint32_t index, Surface** out) {
    GFX9_ENTER("GetRenderTarget");
    if (index != 0 || !out) return Result::InvalidCall;
    renderTarget_->AddRef();
    *out = renderTarget_;
    return Result::Ok;
}

Result GlDevice::SetDepthStencilSurface(Surface* surface) {
    GFX9_ENTER("SetDepthStencilSurface");
    return surface ? Result::InvalidCall : Result::Ok;
}

Result GlDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination) {
    GFX9_ENTER("GetRenderTargetData");
    if (!renderTarget || !destination || !IsOwnSurface(renderTarget) || !IsOwnSurface(destination) ||
        !renderTarget->IsRenderTarget() || destination->kind_ != Surface::Kind::Plain || destination->plain_->locked_ ||
        renderTarget->Width() != destination->Width() || renderTarget->Height() != destination->Height() ||
        renderTarget->SurfaceFormat() != destination->SurfaceFormat())
        return Result::InvalidCall;
    if (coop_ != Coop::Ok) return Result::DeviceLost;
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, renderTarget->Fbo());
    // Framebuffers hold rows top first, so this reads the top row first.
    gl_.ReadPixels(0, 0, static_cast<GLsizei>(renderTarget->Width()), static_cast<GLsizei>(renderTarget->Height()),
                   GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, destination->plain_->bits_.data());
    RebindRenderTarget();
    return Result::Ok;
}

}  // namespace plat::gfx9
