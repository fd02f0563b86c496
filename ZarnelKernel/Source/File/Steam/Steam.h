#pragma once
// The private copy's bridge to the Steam client: the game's languages on
// Steam, web pages in the Steam overlay and files in Steam's remote storage.
// The client library is not linked: it is loaded at first use from the
// executable's folder, so the game runs unchanged without Steam (the bridge
// is then empty). The engine copy has no bridge.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/File/Steam/SteamApi.h"
#include "ZarnelKernel/Source/Platform/DynamicLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {
namespace Internal {

class SteamImpl;

class Steam {
public:
    virtual ~Steam() = default;

    // The bridge, created on the first call; empty when it could not start
    // (no library, a missing function, Steam not initialised). Later calls
    // return the same result without trying again.
    static std::shared_ptr<SteamImpl> GetInstance();
    // Drops the bridge; the next GetInstance tries again.
    static void Reset();
};

class SteamImpl final : public Steam {
public:
    SteamImpl() = default;
    ~SteamImpl() override;
    SteamImpl(const SteamImpl&) = delete;
    SteamImpl& operator=(const SteamImpl&) = delete;

    bool Initialize();

    // The language codes of the game's languages on Steam, the user's current
    // one first.
    void GetUserPreferedLanguagesImpl(std::vector<std::string>& codes);
    // Opens the page in the Steam overlay; false when the overlay is off.
    bool OpenUrlInOverlay(const std::string& url);
    // Deletes the remote file of a "cloud:" path; other paths are ignored.
    void DeleteCloudFile(const std::string& path);

    bool CloudFileExists(const std::string& name);
    int CloudFileSize(const std::string& name);
    int CloudFileRead(const std::string& name, void* buffer, int size);
    bool CloudFileWrite(const std::string& name, const void* buffer, int size);

private:
    template <class Fn>
    Fn Function(SteamFunction which) const {
        return reinterpret_cast<Fn>(m_Functions[static_cast<int>(which)]);
    }
    void* Interface(SteamFunction which) const { return Function<SteamInterfaceFn>(which)(); }

    DynamicLibraryHandle m_Library = nullptr;
    void* m_Functions[kSteamFunctionCount] = {};
    std::map<std::string, std::string> m_LanguageMap;  // Steam name -> code
};

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
