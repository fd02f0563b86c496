#pragma once
// The renderer facade over the null back end, with drawable factories for
// the kinds this build's facade does not make yet (images, texts, meshes,
// particles). The drawables are the real flat drawable base with the kind's
// interface on top, so order keys, scenes, render lists, clipping and
// resource states are the renderer's own; the kind-specific parts answer
// "nothing there".

#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <functional>
#include <memory>
#include <string>

namespace drawtest {

// A flat drawable that counts how often it was told to rebuild its geometry.
template <class Interface>
class CProbeGfx : public zk::CGfxObject2D, public Interface {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    // Runs onUpdate, when set, from inside the drawable's update.
    void Update(float elapsedSeconds) override {
        zk::CGfxObject2D::Update(elapsedSeconds);
        ++updates;
        if (onUpdate) onUpdate();
    }
    int geometryRebuilds = 0;
    int updates = 0;
    std::function<void()> onUpdate;
};

class CProbeImage2D : public CProbeGfx<zk::IGfxImage2D> {
public:
    const std::string& GetTextureName() const override { return m_TextureName; }
    bool SetTextureName(const std::string& name) override {
        m_TextureName = name;
        return true;
    }
    bool SetUVCorners(const zk::vec2&, const zk::vec2&, const zk::vec2&, const zk::vec2&) override { return false; }
    bool SetUVRect(float, float, float, float) override { return false; }
    bool IsTiled() const override { return false; }
    bool SetTiled(bool) override { return false; }
    float GetImageWidth() override { return 0.0f; }
    float GetImageHeight() override { return 0.0f; }
    float GetWidth() const override { return 0.0f; }
    float GetHeight() const override { return 0.0f; }
    bool SetSize(float, float) override { return false; }
    bool HasContent() override { return false; }
    std::shared_ptr<zk::IGfxImage> GetImage() override { return nullptr; }
    bool PlayAnimation(bool) override { return false; }
    bool StopAnimation() override { return false; }
    bool PauseAnimation() override { return false; }
    bool ResumeAnimation() override { return false; }
    bool IsAnimationPlaying() const override { return false; }
    bool IsAnimationPaused() const override { return false; }
    bool IsAnimationLooped() const override { return false; }
    bool SetAnimationLooped(bool) override { return false; }
    int GetAnimationFrameCount() const override { return 0; }
    int GetAnimationFrame() const override { return 0; }
    bool SetAnimationFrame(int) override { return false; }
    bool HasAnimationLooped() const override { return false; }
    bool HasAnimationFinished() const override { return false; }
    float AnimationFrameToTime(int) const override { return 0.0f; }
    int AnimationTimeToFrame(float) const override { return 0; }
    void SetAnimationDuration(float) override {}

private:
    std::string m_TextureName;
};

// The real text drawable, counting geometry rebuilds like the probes.
class CProbeText2D : public zk::CGfxText2D {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    int geometryRebuilds = 0;
};
// The real wide image drawable, counting geometry rebuilds like the probes.
class CProbeWideImage2D : public zk::CGfxWideImage2D {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    int geometryRebuilds = 0;
};
// The real mesh drawable, counting geometry rebuilds like the probes.
class CProbeCustom2D : public zk::CGfxCustom2D {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    int geometryRebuilds = 0;
};
// The real animated mesh drawable, counting geometry rebuilds like the probes.
class CProbeAnimatedCustom2D : public zk::CGfxAnimatedCustom2D {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    int geometryRebuilds = 0;
};
// The real particle drawable, counting geometry rebuilds like the probes.
class CProbeParticleEmitter2D : public zk::CGfxParticleEmitter2D {
public:
    void InvalidateGeometry() override { ++geometryRebuilds; }
    int geometryRebuilds = 0;
};

class CProbeRenderer : public zk::CGfxRenderer {
public:
    std::shared_ptr<zk::IGfxText2D> CreateText2D() override { return std::make_shared<CProbeText2D>(); }
    std::shared_ptr<zk::IGfxImage2D> CreateImage2D() override { return std::make_shared<CProbeImage2D>(); }
    std::shared_ptr<zk::IGfxWideImage2D> CreateWideImage2D() override { return std::make_shared<CProbeWideImage2D>(); }
    std::shared_ptr<zk::IGfxCustom2D> CreateCustom2D() override { return std::make_shared<CProbeCustom2D>(); }
    std::shared_ptr<zk::IGfxAnimatedCustom2D> CreateAnimatedCustom2D() override {
        return std::make_shared<CProbeAnimatedCustom2D>();
    }
    std::shared_ptr<zk::IGfxParticleEmitter2D> CreateParticleEmitter2D() override {
        return std::make_shared<CProbeParticleEmitter2D>();
    }
};

class CFixedHost : public zk::IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

// Makes the probe facade the engine's renderer (GetRenderer) for its
// lifetime, over the null back end, through the same seam the engine root
// uses at start-up.
class CEngineRenderer {
public:
    CEngineRenderer() : m_Previous(zk::GetRendererFactory()) {
        zk::SetRendererFactory(&Create);
        m_Created = zk::CreateRenderer(&m_Host, nullptr);
    }
    ~CEngineRenderer() {
        zk::ReleaseRenderer();
        zk::SetRendererFactory(m_Previous);
    }
    CEngineRenderer(const CEngineRenderer&) = delete;
    CEngineRenderer& operator=(const CEngineRenderer&) = delete;

    bool IsCreated() const { return m_Created; }

private:
    static std::shared_ptr<zk::IGfxRenderer> Create(const zk::SRendererSetup& setup) {
        auto renderer = std::make_shared<CProbeRenderer>();
        zk::SRendererSetup nullSetup = setup;
        nullSetup.type = zk::kRendererNull;
        nullSetup.backEnd.clear();
        if (!renderer->Initialize(renderer, nullSetup)) return nullptr;
        return renderer;
    }

    CFixedHost m_Host;
    zk::RendererCreateFunction m_Previous;
    bool m_Created = false;
};

}  // namespace drawtest
