#pragma once
// The facade's back end: the low-level renderer it draws through, made at
// start-up (the null back end standing in for one that cannot start),
// thrown away and built again after a lost device or on a switch of
// renderer type, with the device resources released first and rebuilt from
// the managers' own records.

#include <memory>
#include <string>

namespace zk {

class CGfxRenderer;
class IRenderer;
class IRendererCallback;
struct SRendererSetup;

class CGfxBackEnd {
public:
    static constexpr int kTextureStackBudget = 0x3F00000;

    explicit CGfxBackEnd(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    // The back end of the setup's type (or named back end), else the null
    // one; false when not even that starts.
    bool Create(const SRendererSetup& setup, const std::weak_ptr<IRendererCallback>& callback);
    // Starts the current low-level renderer on the host's window; dropped
    // when it fails.
    bool InitLowLevel();
    // Re-creates the back end of that type after a lost device.
    bool Reset(int type);
    bool Switch(int type);
    // An auto reset asked for: the renderer goes to the null back end and
    // back. True when this frame did that (and so draws nothing).
    bool HandleAutoReset();
    void RequestAutoReset() { m_AutoResetRequest = true; }
    // Finalize: the low-level renderer shut down and dropped.
    void Shutdown();

    const std::shared_ptr<IRenderer>& GetLowLevel() const { return m_LowLevel; }
    bool IsReady() const { return m_Ready; }
    int GetCurrentType() const { return m_CurrentType; }
    int GetLastRealType() const { return m_LastRealType; }

private:
    CGfxRenderer& m_Renderer;
    std::weak_ptr<IRendererCallback> m_Callback;
    std::shared_ptr<IRenderer> m_LowLevel;
    bool m_Ready = false;
    int m_CurrentType = -1;
    int m_LastRealType = -1;
    bool m_AutoResetRequest = false;
};

}  // namespace zk
