#pragma once
// Render targets of the front end: a render window wraps a window target of
// the device, a render texture an off-screen texture that images show by
// name. A process-wide registry of live targets serves the release and
// re-create passes around a device reset.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IRenderTarget;

class IGfxRenderTarget {
public:
    virtual ~IGfxRenderTarget() = default;
    // Refused by every target.
    virtual bool Attach(const std::shared_ptr<void>& object) = 0;
    virtual bool Detach(const std::shared_ptr<void>& object) = 0;
    virtual bool GetStatus() const = 0;
    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;
    // Queues the target to be drawn in this frame; false without a renderer.
    virtual bool Register() = 0;
    // When set, the renderer draws its own main scene into the target too.
    virtual bool GetFlag() const = 0;
    virtual bool SetFlag(bool flag) = 0;
    // Selects the projection of the target's passes; windows only.
    virtual uint32_t GetTag() const = 0;
    virtual bool SetTag(uint32_t tag) = 0;
    virtual bool IsCreated() const = 0;
};

class CGfxRenderTarget : public virtual IGfxRenderTarget {
public:
    CGfxRenderTarget();
    ~CGfxRenderTarget() override;
    CGfxRenderTarget(const CGfxRenderTarget&) = delete;
    CGfxRenderTarget& operator=(const CGfxRenderTarget&) = delete;

    bool Attach(const std::shared_ptr<void>& object) override;
    bool Detach(const std::shared_ptr<void>& object) override;
    bool GetStatus() const override;
    unsigned GetWidth() const override;
    unsigned GetHeight() const override;
    bool Register() override;
    bool GetFlag() const override { return m_Flag; }
    bool SetFlag(bool flag) override;
    uint32_t GetTag() const override;
    bool SetTag(uint32_t tag) override;

    virtual std::shared_ptr<IRenderTarget> GetLowLevelTarget() const = 0;
    virtual const matrix4* GetViewMatrix() const;
    // Drop the device object before a reset, make it again after.
    virtual void Release();
    virtual void Recreate();

    // The factories hand the owning pointer back so the target can give out
    // strong references to itself.
    void SetSelf(const std::shared_ptr<CGfxRenderTarget>& self) { m_Self = self; }
    std::shared_ptr<CGfxRenderTarget> GetSelf() const { return m_Self.lock(); }

    static void ReleaseAll();
    static void RecreateAll();
    static size_t GetLiveCount();

private:
    std::weak_ptr<CGfxRenderTarget> m_Self;
    bool m_Flag = false;
};

class IGfxRenderWindow : public virtual IGfxRenderTarget {
public:
    virtual uintptr_t GetWindowHandle() const = 0;
    virtual bool SetWindowHandle(uintptr_t handle) = 0;
    virtual bool Resize(unsigned width, unsigned height) = 0;
};

class CGfxRenderWindow : public CGfxRenderTarget, public virtual IGfxRenderWindow {
public:
    // Starts on the device's main window target when a renderer runs.
    CGfxRenderWindow();

    unsigned GetWidth() const override;
    unsigned GetHeight() const override;
    uint32_t GetTag() const override { return m_Tag; }
    bool SetTag(uint32_t tag) override;
    bool IsCreated() const override { return m_Window != nullptr; }

    // 0 selects the device's main window.
    bool SetWindowHandle(uintptr_t handle) override;
    uintptr_t GetWindowHandle() const override { return m_Handle; }
    bool Resize(unsigned width, unsigned height) override;

    std::shared_ptr<IRenderTarget> GetLowLevelTarget() const override { return m_Window; }
    void Release() override;
    void Recreate() override;

private:
    std::shared_ptr<IRenderTarget> m_Window;
    uintptr_t m_Handle = 0;
    uint32_t m_Tag = 0;
};

class IGfxRenderTexture : public virtual IGfxRenderTarget {
public:
    virtual const std::string* GetName() const = 0;
    virtual bool SetViewMatrix(const matrix4& view) = 0;
    virtual bool LoadResources() = 0;
    virtual bool UnloadResources() = 0;
    virtual bool IsLoaded() const = 0;
};

class CGfxRenderTexture : public CGfxRenderTarget, public virtual IGfxRenderTexture {
public:
    CGfxRenderTexture(const std::string& name, unsigned width, unsigned height, bool preserveContents);
    ~CGfxRenderTexture() override;

    unsigned GetWidth() const override { return m_Width; }
    unsigned GetHeight() const override { return m_Height; }
    bool IsCreated() const override { return m_Texture != nullptr; }

    const std::string* GetName() const override { return &m_Name; }
    bool SetViewMatrix(const matrix4& view) override;
    bool LoadResources() override;
    bool UnloadResources() override;
    bool IsLoaded() const override { return m_Loaded; }

    std::shared_ptr<IRenderTarget> GetLowLevelTarget() const override { return m_Texture; }
    const matrix4* GetViewMatrix() const override { return &m_View; }
    void Release() override;

private:
    bool m_Loaded = false;
    bool m_PreserveContents;
    unsigned m_Width;
    unsigned m_Height;
    std::string m_Name;
    std::shared_ptr<IRenderTarget> m_Texture;
    matrix4 m_View;
};

}  // namespace zk
