#pragma once
// One device profile the engine was prepared for ("windows", "iphone4",
// "windows_1080p", ...): its identifier, key, display name, platform number,
// display modes and the key-value settings data reads from it (atlas and
// zoom factors per scene type, drag offset, dictionaries, DPI, "HD" and
// "SDDevice"). The built-in profiles are a fixed table built on first use.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

struct SDisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    // Pixel-density factor of the mode (1, 2 or 3).
    float density = 1.0f;
};

class IDeviceTypeInfo {
public:
    virtual ~IDeviceTypeInfo() = default;
    virtual int32_t GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetDisplayName() const = 0;
    // A zk::EPlatform value.
    virtual int32_t GetPlatform() const = 0;
    virtual const std::vector<SDisplayMode>* GetDisplayModes() const = 0;
    // Nothing happens for a null key; a null value stores the empty text.
    virtual void SetValue(const char* key, const char* value) = 0;
    // The stored text, or null for a null or unknown key. Valid while the
    // object lives and the key is not set again.
    virtual const char* GetValue(const char* key) const = 0;
};

class CDeviceTypeInfo : public IDeviceTypeInfo {
public:
    void Initialize(int32_t id, const char* key, const char* displayName, const std::vector<SDisplayMode>& modes,
                    int32_t platform);

    int32_t GetId() const override { return m_Id; }
    const char* GetName() const override { return m_Name.c_str(); }
    const char* GetDisplayName() const override { return m_DisplayName.c_str(); }
    int32_t GetPlatform() const override { return m_Platform; }
    const std::vector<SDisplayMode>* GetDisplayModes() const override { return &m_DisplayModes; }
    void SetValue(const char* key, const char* value) override;
    const char* GetValue(const char* key) const override;

private:
    int32_t m_Id = 0;
    std::string m_Name;
    std::string m_DisplayName;
    std::vector<SDisplayMode> m_DisplayModes;
    int32_t m_Platform = 0;
    std::map<std::string, std::string> m_Values;
};

// Clears out and appends every well-formed "WxH:density" mode of the
// comma-separated text; malformed modes are logged and skipped.
void ParseDisplayModes(const char* text, std::vector<SDisplayMode>& out);
std::shared_ptr<IDeviceTypeInfo> CreateDeviceTypeInfo(int32_t id, const char* key, const char* displayName,
                                                      const std::vector<SDisplayMode>& modes, int32_t platform);
// The 46 built-in profiles in table order, built on first use (main thread,
// during start-up) and never changed.
const std::vector<std::shared_ptr<IDeviceTypeInfo>>& GetBuiltInDeviceTypes();

}  // namespace zk
