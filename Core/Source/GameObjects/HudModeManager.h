#pragma once
// cHudModeManager: what the HUD does when it enters or leaves one of its
// modes. The HUD keeps one manager per mode number; a feature that owns a
// mode registers the factory of its manager (ZK_HUD_MODE_MANAGER in its
// source file), and the HUD makes the manager from it the first time the
// mode is asked for. Managers run on the main thread.

#include <memory>

namespace zk {

class CHUD;

class cHudModeManager {
public:
    using Factory = std::unique_ptr<cHudModeManager> (*)();

    explicit cHudModeManager(int mode) : m_Mode(mode) {}
    virtual ~cHudModeManager() = default;

    // --- Operations, in their order ---
    // Entering and leaving the mode; the value is handed through from the
    // mode change.
    virtual void Activate(CHUD& hud, int value);
    virtual void Deactivate(CHUD& hud, int value);
    virtual int GetMode() const { return m_Mode; }

    // The factory of a mode's manager; a later registration replaces an
    // earlier one.
    static void RegisterFactory(int mode, Factory factory);
    // A new manager for the mode; empty when no factory is registered.
    static std::unique_ptr<cHudModeManager> Create(int mode);

private:
    int m_Mode;
};

}  // namespace zk

#define ZK_HUD_MODE_MANAGER(mode, ManagerClass)                                                                 \
    static const bool s_##ManagerClass##Registered = [] {                                                       \
        ::zk::cHudModeManager::RegisterFactory(                                                                 \
            mode, []() -> std::unique_ptr<::zk::cHudModeManager> { return std::make_unique<ManagerClass>(); }); \
        return true;                                                                                            \
    }()
