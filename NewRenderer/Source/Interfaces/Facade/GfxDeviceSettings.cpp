#include "NewRenderer/Source/Interfaces/Facade/GfxDeviceSettings.h"

#include "NewRenderer/Source/LowLevel/Renderer.h"

namespace zk {

bool CGfxDeviceSettings::SetVSync(bool on, const std::shared_ptr<IRenderer>& lowLevel) {
    if (on == m_Vsync || !lowLevel) return false;
    m_Vsync = on;
    lowLevel->SetVSync(on);
    return true;
}

bool CGfxDeviceSettings::SetReadAlpha(bool keepAlpha) {
    const bool previous = m_ReadAlpha;
    m_ReadAlpha = keepAlpha;
    return previous;
}

void CGfxDeviceSettings::SetChannelMask(uint32_t index, uint32_t mask) {
    if (index < 2) m_ChannelMasks[index] = mask;
}

void CGfxDeviceSettings::EnableChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_ChannelMasks[index] |= bits;
}

void CGfxDeviceSettings::DisableChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_ChannelMasks[index] &= ~bits;
}

}  // namespace zk
