#pragma once
// Settings the facade keeps across back ends: vertical sync and alpha
// reading (given to every new low-level renderer), the gamma the main
// window is drawn with, and the two render channel masks.

#include <cstdint>
#include <memory>

namespace zk {

class IRenderer;

class CGfxDeviceSettings {
public:
    // False when unchanged or without a low-level renderer.
    bool SetVSync(bool on, const std::shared_ptr<IRenderer>& lowLevel);
    bool GetVSync() const { return m_Vsync; }
    // The previous setting.
    bool SetReadAlpha(bool keepAlpha);
    bool GetReadAlpha() const { return m_ReadAlpha; }
    void SetGamma(float gamma) { m_Gamma = gamma; }
    float GetGamma() const { return m_Gamma; }

    // Masks 0 and 1; other indices are ignored (and read as 0).
    void SetChannelMask(uint32_t index, uint32_t mask);
    void EnableChannels(uint32_t index, uint32_t bits);
    void DisableChannels(uint32_t index, uint32_t bits);
    uint32_t GetChannelMask(uint32_t index) const { return index < 2 ? m_ChannelMasks[index] : 0; }

private:
    bool m_Vsync = true;
    bool m_ReadAlpha = false;
    float m_Gamma = 1.0f;
    uint32_t m_ChannelMasks[2] = {0xFFFFFFFF, 0xFFFFFFFF};
};

}  // namespace zk
