#include "Core/Source/DeviceTypeInfo.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {
namespace {

const char* const kDeviceTypeInfoSource = "Core/Source/DeviceTypeInfo.cpp";

// The whole text as a 32-bit integer above 0 (decimal, or hexadecimal
// after "0x").
bool ReadPositiveInt(const std::string& text, int32_t& out) {
    int32_t value = 0;
    if (text.empty() || !ParseInt(text, value) || value <= 0) return false;
    out = value;
    return true;
}

}  // namespace

void CDeviceTypeInfo::Initialize(int32_t id, const char* key, const char* displayName,
                                 const std::vector<SDisplayMode>& modes, int32_t platform) {
    m_Id = id;
    m_Name = key ? key : "";
    m_DisplayName = displayName ? displayName : "";
    m_DisplayModes = modes;
    m_Platform = platform;
}

void CDeviceTypeInfo::SetValue(const char* key, const char* value) {
    if (!key) return;
    m_Values[key] = value ? value : "";
}

const char* CDeviceTypeInfo::GetValue(const char* key) const {
    if (!key) return nullptr;
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : it->second.c_str();
}

void ParseDisplayModes(const char* text, std::vector<SDisplayMode>& out) {
    out.clear();
    if (!text) return;
    std::vector<std::string> pieces;
    Tokenize(text, pieces, ",", true, false);
    for (const std::string& piece : pieces) {
        const size_t x = piece.find('x');
        const size_t colon = piece.find(':');
        if (x == std::string::npos || colon == std::string::npos) {
            LogError(kDeviceTypeInfoSource, __LINE__, "zk::ParseDisplayModes", 0,
                     "Failed to parse display modeStr \"%s\". '%c' separator is missing.", piece.c_str(),
                     x == std::string::npos ? 'x' : ':');
            continue;
        }
        SDisplayMode mode;
        const std::string width = piece.substr(0, x);
        const std::string height = colon > x ? piece.substr(x + 1, colon - x - 1) : std::string();
        const std::string density = piece.substr(colon + 1);
        if (!ReadPositiveInt(width, mode.width)) {
            LogError(kDeviceTypeInfoSource, __LINE__, "zk::ParseDisplayModes", 0,
                     "Failed to parse display modeStr \"%s\". Width is not proper positive value.", piece.c_str());
            continue;
        }
        if (!ReadPositiveInt(height, mode.height)) {
            LogError(kDeviceTypeInfoSource, __LINE__, "zk::ParseDisplayModes", 0,
                     "Failed to parse display modeStr \"%s\". Height is not proper positive value.", piece.c_str());
            continue;
        }
        if (density.empty() || !ParseFloat(density, mode.density) || !(mode.density > 0.0f)) {
            LogError(kDeviceTypeInfoSource, __LINE__, "zk::ParseDisplayModes", 0,
                     "Failed to parse display modeStr \"%s\". DPI is not proper positive value.", piece.c_str());
            continue;
        }
        out.push_back(mode);
    }
}

std::shared_ptr<IDeviceTypeInfo> CreateDeviceTypeInfo(int32_t id, const char* key, const char* displayName,
                                                      const std::vector<SDisplayMode>& modes, int32_t platform) {
    auto device = std::make_shared<CDeviceTypeInfo>();
    device->Initialize(id, key, displayName, modes, platform);
    return device;
}

}  // namespace zk
