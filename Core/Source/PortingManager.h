#pragma once
// The porting manager: what differs between the devices the engine runs on.
// It finds device profiles in the built-in list, holds the ordered list of
// preferred build tags that picks one of several tagged variants of a value
// (a platform, a store, a language edition ...), and answers the
// device-dependent questions of game objects (drag offset, dictionaries,
// scene zoom reset).

#include "Core/Source/DeviceTypeInfo.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IPortingManager {
public:
    virtual ~IPortingManager() = default;
    virtual std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfoById(int32_t id) = 0;
    // Exact, case-sensitive key; empty for a null or unknown key.
    virtual std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfoByName(const char* key) = 0;
    // The index of the first candidate equal to the best-ranked preferred tag
    // any candidate matches; -1 when none matches.
    virtual int32_t FindPreferredIndex(const std::vector<std::string>& candidates) = 0;
    virtual std::vector<std::shared_ptr<IDeviceTypeInfo>> GetDeviceTypeInfos() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual const std::string& GetText() = 0;
    // The current device's "DragOffset", x mirrored for left-handed players.
    virtual vec2 GetDragOffset() = 0;
    virtual bool ShouldResetSceneZoom() = 0;
    // The current device's "Dictionaries" with ',' turned into ';'.
    virtual std::string GetDictionaries() = 0;
    virtual void SetPreferredTags(const std::vector<std::string>& tags) = 0;
    virtual void ClearFlag() = 0;
    virtual bool GetFlag() = 0;
};

class CPortingManager : public IPortingManager {
public:
    std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfoById(int32_t id) override;
    std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfoByName(const char* key) override;
    int32_t FindPreferredIndex(const std::vector<std::string>& candidates) override;
    std::vector<std::shared_ptr<IDeviceTypeInfo>> GetDeviceTypeInfos() override;
    void SetText(const std::string& text) override { m_Text = text; }
    const std::string& GetText() override { return m_Text; }
    vec2 GetDragOffset() override;
    bool ShouldResetSceneZoom() override { return true; }
    std::string GetDictionaries() override;
    void SetPreferredTags(const std::vector<std::string>& tags) override { m_PreferredTags = tags; }
    const std::vector<std::string>& GetPreferredTags() const { return m_PreferredTags; }
    void ClearFlag() override { m_Flag = false; }
    bool GetFlag() override { return m_Flag; }

    // Tools and tests may stand other device profiles in for the built-in
    // ones: a profile added under a known key replaces it in place.
    void AddDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& info);
    void ClearDeviceTypeInfos();
    void RestoreBuiltInDeviceTypes();
    // Whether the current player plays left-handed; the profiles live above
    // this layer, so the engine root installs the question.
    void SetLeftHandedQuery(std::function<bool()> query) { m_LeftHandedQuery = std::move(query); }

private:
    std::vector<std::shared_ptr<IDeviceTypeInfo>>& Devices();

    std::vector<std::string> m_PreferredTags;
    std::string m_Text;
    bool m_Flag = false;
    bool m_DevicesReplaced = false;
    std::vector<std::shared_ptr<IDeviceTypeInfo>> m_Devices;
    std::function<bool()> m_LeftHandedQuery;
};

// The engine's porting manager, created on the first request and kept until
// shut-down releases it.
std::shared_ptr<CPortingManager> GetPortingManager();
void ReleasePortingManager();

}  // namespace zk
