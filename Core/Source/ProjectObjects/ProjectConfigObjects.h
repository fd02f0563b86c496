#pragma once
// Classes: CProject_Settings, CProject_PortingSettings, CPlatformGroupBinding, CTutorialGroup, CRenderEffectsConfig
// The small configuration objects of the project file: the settings object,
// the porting settings, platform group bindings, tutorial groups and the
// render-effects configuration.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>

namespace zk {

// Always a template: marked on creation and on load.
class CProject_Settings : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Settings)
public:
    CProject_Settings() = default;
    void OnCreate(bool loading) override;
    void OnLoad() override;
};

// Older projects kept per-platform children here; they are dropped on load.
class CProject_PortingSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_PortingSettings)
public:
    CProject_PortingSettings() = default;
    void OnLoad() override;
};

class CPlatformGroupBinding : public CHierarchyObject {
    ZK_RTTI_CLASS(CPlatformGroupBinding)
public:
    CPlatformGroupBinding() = default;
};

class CTutorialGroup : public CHierarchyObject {
    ZK_RTTI_CLASS(CTutorialGroup)
public:
    CTutorialGroup() = default;
};

// Which render channels allow the render effects; the first configuration
// loaded is the registered one while it lives.
class CRenderEffectsConfig : public CHierarchyObject {
    ZK_RTTI_CLASS(CRenderEffectsConfig)
public:
    CRenderEffectsConfig() = default;
    void OnLoad() override;
    // Sets the renderer's render-channel mask 1 to "All Channels".
    virtual void Apply();
    static std::shared_ptr<CRenderEffectsConfig> GetInstance();
    uint32_t GetAllChannels() const { return m_AllChannels; }
    void SetAllChannels(uint32_t mask) { m_AllChannels = mask; }

private:
    uint32_t m_Unused = 0;
    uint32_t m_AllChannels = 0;  // "All Channels": bit n allows channel n
};

}  // namespace zk
