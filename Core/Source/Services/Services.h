#pragma once
// The getters and setters of the services the engine root owns. Each one
// reads or writes its slot of the service table (ServiceTable.h); all are
// defined next to the table in ServiceTable.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

// Data services: the option store and the file system of the running engine,
// made at start-up before the other data services (empty before that and
// after shut-down).
class IConfig;
class IFileSystem;
std::shared_ptr<IConfig> GetConfig();
std::shared_ptr<IFileSystem> GetFileSystem();
// Installs (or, with empty pointers, releases) the services the getters
// hand out.
void SetDataServices(std::shared_ptr<IConfig> config, std::shared_ptr<IFileSystem> fileSystem);
// Why start-up failed ("no_packs": an obligatory package is missing).
void SetInitFailureReason(const std::string& reason);
std::string GetInitFailureReason();

// Renderer: the renderer facade of the running engine, created at start-up
// through the renderer module's creation function (Core/Source/RendererFactory.h);
// empty when no renderer exists.
class IGfxRenderer;
std::shared_ptr<IGfxRenderer> GetRenderer();
void SetRenderer(const std::shared_ptr<IGfxRenderer>& renderer);

// Text and data services
// The root's services for game data: the JSON store, the locale system, the
// curve manager and the background loader and saver. Each getter answers
// empty before its service is installed and after it is removed; the root
// installs them at start-up in its order and removes them at shut-down.
class IJSONManager;
class ILocaleSystem;
class ICurveManager;
class IIOManager;
std::shared_ptr<IJSONManager> GetJSONManager();
std::shared_ptr<ILocaleSystem> GetLocaleSystem();
std::shared_ptr<ICurveManager> GetCurveManager();
std::shared_ptr<IIOManager> GetIOManager();
void SetJSONManager(const std::shared_ptr<IJSONManager>& service);
void SetLocaleSystem(const std::shared_ptr<ILocaleSystem>& service);
void SetCurveManager(const std::shared_ptr<ICurveManager>& service);
void SetIOManager(const std::shared_ptr<IIOManager>& service);
// The file system's current language code; empty without a file system.
std::string GetLanguage();
// The current device's dictionary list (its "Dictionaries" value, names
// separated by ","); empty without a device.
std::string GetDeviceDictionaries();
void SetDeviceDictionaries(const std::string& list);
// Multi-language dictionaries: when enabled, the dictionaries of every
// listed language load together, each key suffixed with "_" and the language.
struct SMultiLanguageDictionaries {
    bool enabled = false;
    std::vector<std::string> languages;
};
SMultiLanguageDictionaries GetMultiLanguageDictionaries();
void SetMultiLanguageDictionaries(const SMultiLanguageDictionaries& setting);

// Player services: the profile manager of the running engine (empty before
// it is created and after shut-down).
class IProfileManager;
std::shared_ptr<IProfileManager> GetProfileManager();

// Build services: the load information made at start-up, the device type
// the game runs on and the atlas manager; empty before start-up and after
// shut-down.
class ILoadInfo;
class IMorlAtlasManager;
class IDeviceTypeInfo;
// onlyValid: empty unless the load information exists and is valid.
std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyValid);
std::shared_ptr<IMorlAtlasManager> GetAtlasManager();
std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo();
// Installs (or, with empty pointers, releases) what the getters hand out.
void SetBuildServices(std::shared_ptr<ILoadInfo> loadInfo, std::shared_ptr<IMorlAtlasManager> atlasManager);
void SetDeviceTypeInfo(std::shared_ptr<IDeviceTypeInfo> device);

// Input: the cursor the root made with the input manager; empty before that,
// after shut-down and in processes without input.
class ICursor;
std::shared_ptr<ICursor> GetCursor();
void SetCursor(const std::shared_ptr<ICursor>& cursor);

// Root services made at start-up by later subsystems: the audio device and
// the texture and resource information managers (empty before they exist
// and after shut-down).
class IAudioDevice;
class ITextureInformationManager;
class IResourceInformationManager;
std::shared_ptr<IAudioDevice> GetAudioDevice();
void SetAudioDevice(const std::shared_ptr<IAudioDevice>& device);
std::shared_ptr<ITextureInformationManager> GetTextureInformationManager();
void SetTextureInformationManager(const std::shared_ptr<ITextureInformationManager>& manager);
std::shared_ptr<IResourceInformationManager> GetResourceInformationManager();
void SetResourceInformationManager(const std::shared_ptr<IResourceInformationManager>& manager);

// The feature pack the game installed on the root; empty without one.
class IFeaturePack;
std::shared_ptr<IFeaturePack> GetFeaturePack();
void SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack);

// Debug helpers switched on from the console and the cheat handler: a
// process-wide flag word.
void SetDebugHelperFlags(uint32_t bits);
void ClearDebugHelperFlags(uint32_t bits);
// True when every given bit is set.
bool IsDebugHelperEnabled(uint32_t bits);

}  // namespace zk
