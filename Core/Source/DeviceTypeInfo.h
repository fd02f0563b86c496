#pragma once
// One device type the game can run on ("windows", "windows_1080p", ...): its
// platform and the key-value settings data attaches to it ("HD", "SDDevice",
// "Dictionaries", the atlas configuration keys).

#include <cstdint>
#include <map>
#include <string>

namespace zk {

class IDeviceTypeInfo {
public:
    virtual ~IDeviceTypeInfo() = default;
    virtual const std::string& GetName() const = 0;
    // A zk::EPlatform value.
    virtual int32_t GetPlatform() const = 0;
    // The value of the key, or null when the key is missing.
    virtual const char* GetValue(const std::string& key) const = 0;
};

class CDeviceTypeInfo : public IDeviceTypeInfo {
public:
    CDeviceTypeInfo(std::string name, int32_t platform) : m_Name(std::move(name)), m_Platform(platform) {}

    const std::string& GetName() const override { return m_Name; }
    int32_t GetPlatform() const override { return m_Platform; }
    const char* GetValue(const std::string& key) const override {
        auto it = m_Values.find(key);
        return it == m_Values.end() ? nullptr : it->second.c_str();
    }
    void SetValue(const std::string& key, const std::string& value) { m_Values[key] = value; }

private:
    std::string m_Name;
    int32_t m_Platform;
    std::map<std::string, std::string> m_Values;
};

}  // namespace zk
