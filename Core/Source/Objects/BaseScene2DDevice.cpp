// CBaseScene2D: the device limits of the scene type, the maximum zoom factor
// and the atlas downscale factor, read from the device configuration keys
// "MaxZoomFactor.SceneType(<type>)" and "AtlasDownscaleFactor.SceneType(<type>)"
// and cached per device information object.

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>

namespace zk {

namespace {

const char kBaseScene2DSource[] = "Core/Source/Objects/BaseScene2D";
const char kMaxZoomFunction[] = "zk::CBaseScene2D::GetDeviceMaxZoomFactor";
const char kAtlasFunction[] = "zk::CBaseScene2D::GetAtlasDownscaleFactor";

SceneMaxZoomFactorSource g_sceneMaxZoomFactorSource = nullptr;

// Text that is not a number reads as 1.0.
float ParseFactor(const char* text) {
    char* end = nullptr;
    const float factor = std::strtof(text, &end);
    return end == text ? 1.0f : factor;
}

// Whether the weak reference was taken from this very object (two empty ones
// count as the same); the reference keeps its control block, so a new object
// at the old address is never taken for the old one.
bool IsSameDevice(const std::weak_ptr<IDeviceTypeInfo>& cached, const std::shared_ptr<IDeviceTypeInfo>& device) {
    const std::weak_ptr<IDeviceTypeInfo> current = device;
    return !cached.owner_before(current) && !current.owner_before(cached);
}

}  // namespace

void SetSceneMaxZoomFactorSource(SceneMaxZoomFactorSource source) { g_sceneMaxZoomFactorSource = source; }

const char* CBaseScene2D::GetSceneTypeName() const { return ESceneType::ToString(m_SceneType); }

std::string CBaseScene2D::GetMaxZoomFactorKey() const {
    return std::string("MaxZoomFactor.SceneType(") + GetSceneTypeName() + ")";
}

std::string CBaseScene2D::GetAtlasDownscaleFactorKey() const {
    return std::string("AtlasDownscaleFactor.SceneType(") + GetSceneTypeName() + ")";
}

float CBaseScene2D::GetDeviceMaxZoomFactor() {
    float fromLoadInfo = 1.0f;
    if (g_sceneMaxZoomFactorSource && g_sceneMaxZoomFactorSource(m_SceneType, fromLoadInfo))
        return m_SceneType > ESceneTypeValue::Items ? 1.0f : fromLoadInfo;
    const std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo();
    if (m_MaxZoomComputed && IsSameDevice(m_MaxZoomDevice, device)) return m_MaxZoomFactor;
    m_MaxZoomComputed = true;
    m_MaxZoomDevice = device;
    m_MaxZoomFactor = 1.0f;
    if (!device) {
        LogError(kBaseScene2DSource, __LINE__, kMaxZoomFunction, 0,
                 "Cannot determine max zoom factor. Device type information is not set!");
        return m_MaxZoomFactor;
    }
    const std::string key = GetMaxZoomFactorKey();
    const char* text = device->GetValue(key.c_str());
    if (!text) {
        LogError(kBaseScene2DSource, __LINE__, kMaxZoomFunction, 0, "Missing device configuration key \"%s\".",
                 key.c_str());
        return m_MaxZoomFactor;
    }
    m_MaxZoomFactor = ParseFactor(text);
    return m_MaxZoomFactor;
}

float CBaseScene2D::GetAtlasDownscaleFactor() {
    if (m_TextureDownscalePolicy == 1) return 1.0f;
    if (m_TextureDownscalePolicy == 2) return 0.5f;
    const std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo();
    if (m_AtlasFactor >= 0.0f && device && IsSameDevice(m_AtlasDevice, device)) return m_AtlasFactor;
    if (!device) {
        LogError(kBaseScene2DSource, __LINE__, kAtlasFunction, 0,
                 "Cannot determine atlas downscale factor. Device type information is not set!");
        return 1.0f;
    }
    const std::string key = GetAtlasDownscaleFactorKey();
    const char* text = device->GetValue(key.c_str());
    if (!text) {
        // Not cached: the error repeats while the key is missing.
        LogError(kBaseScene2DSource, __LINE__, kAtlasFunction, 0, "Missing device configuration key \"%s\".",
                 key.c_str());
        return 1.0f;
    }
    m_AtlasDevice = device;
    m_AtlasFactor = ParseFactor(text);
    return m_AtlasFactor;
}

}  // namespace zk
