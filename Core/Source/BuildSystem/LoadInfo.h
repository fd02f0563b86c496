#pragma once
// The engine's load information: the hierarchy read from "loadinfo.morlbin"
// (or derived from a build definition when a build is simulated), its build
// load settings and the one resource set chosen for the running device.

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Services/RootLink.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class IMorl;
class IStreamWriter;

class CLoadInfo : public ILoadInfo {
public:
    // The file the build tools put into the main package.
    static constexpr const char* kFileName = "loadinfo.morlbin";

    // Made with nothing handed in, it reaches the process's root.
    CLoadInfo() = default;
    // root: the root whose device and profiles choose the resource set and
    // which makes the hierarchy; the engine root hands itself in.
    explicit CLoadInfo(TRootLink<IMorl> root) : m_Root(std::move(root)), m_RootHanded(true) {}
    ~CLoadInfo() override;
    CLoadInfo(const CLoadInfo&) = delete;
    CLoadInfo& operator=(const CLoadInfo&) = delete;

    bool LoadFromStream(const std::shared_ptr<IStreamReader>& stream) override;
    bool LoadFromBuild(const std::shared_ptr<CBuildSettings_Build>& build, const char* deviceType,
                       const char* language) override;
    bool IsValid() override;
    std::shared_ptr<CBuildSettings_LoadInfo> GetBuildLoadInfo() override { return m_BuildLoadInfo; }
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> GetResourcesSetLoadInfo() override { return m_ResSetLoadInfo; }
    bool GetPackageLists(std::vector<std::string>& packages, std::vector<std::string>& locPackages) override;
    bool GetTextFiles(std::vector<std::string>& files) override;
    bool IsCrop43FullscreenVideo() override;
    bool IsHDAvailable() override;

    // Turns a copy of the build into load information: the build becomes a
    // CBuildSettings_LoadInfo and every set of its group a
    // CBuildSettings_ResSetLoadInfo, in a hierarchy of their own.
    bool PrepareFromBuild(const std::shared_ptr<CBuildSettings_Build>& build);
    // The hierarchy in the binary form "loadinfo.morlbin" is read in; false
    // while there is nothing to write.
    bool SaveToStream(const std::shared_ptr<IStreamWriter>& stream);
    std::shared_ptr<CHierarchy> GetHierarchy() const { return m_Hierarchy; }

private:
    // Drops both settings objects, then finalises and drops the hierarchy.
    void Release();
    std::shared_ptr<CHierarchy> NewHierarchy(bool flags) const;
    bool DeviceName(std::string& name) const;

    TRootLink<IMorl> m_Root;
    bool m_RootHanded = false;

    std::shared_ptr<CHierarchy> m_Hierarchy;
    std::shared_ptr<CBuildSettings_LoadInfo> m_BuildLoadInfo;
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> m_ResSetLoadInfo;
};

// The device type name the resource set is chosen for: the current device's
// name, or its "SDDevice" when the player turned high resolution off. False
// without device information.
bool GetLoadInfoDeviceName(std::string& name);

}  // namespace zk
