#pragma once
// The service table: one record holding every service the engine root owns,
// where the root publishes each service it creates (through its setter in
// Services.h) and which it empties at shut-down; every getter reads its slot
// under the table's lock. The services themselves do not read the table:
// the root hands each one what it depends on when it creates it
// (HandedServices.h, RootLink.h). The free getters remain for code that was
// handed nothing. Classes whose access function is part of their interface
// (CIOManager::GetInstance, CProfileManager::GetInstance, ...) keep that
// function, and it forwards to the slot here.
//
// Start-up order of the services, as the engine root makes them
// (MorlStartup.cpp; shut-down, MorlShutdown.cpp, releases the audio and
// player services first, then the data services, then the devices):
//   option store (config), background loader (ioManager), load information
//   (loadInfo), JSON store (jsonManager), file system (fileSystem, fails
//   start-up with "no_packs"), input, cursor, curve manager, texture and
//   resource information managers, profile manager, locale system, effect
//   registry (effectManager), atlas manager, renderer, audio device, sound
//   and music managers.
// The device type (device) is chosen first, from the host's profile name,
// through the porting manager (portingManager, made on first request). The
// root itself (root, registry) is installed when it is constructed; the
// feature pack (featurePack) when the game hands the root one.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Core/Source/Services/Services.h"

namespace zk {

class CCurveManager;
class CEffectManager;
class CPortingManager;
class CIOManager;
class CMusicManager;
class CSoundManager;
class IBuildSystem;
class IInput;
class ICursor;
class IMorl;
class IObjectRegistry;

struct SServiceTable {
    // The engine root and its object registry (one object); null before the
    // root is constructed and after it is destroyed.
    std::atomic<IMorl*> root{nullptr};
    std::atomic<IObjectRegistry*> registry{nullptr};

    std::shared_ptr<IConfig> config;
    std::shared_ptr<ILoadInfo> loadInfo;
    std::shared_ptr<IJSONManager> jsonManager;
    std::shared_ptr<IFileSystem> fileSystem;
    std::shared_ptr<IIOManager> ioManager;
    std::shared_ptr<IProfileManager> profileManager;
    std::shared_ptr<ILocaleSystem> localeSystem;
    std::shared_ptr<ICurveManager> curveManager;
    std::shared_ptr<IMorlAtlasManager> atlasManager;
    std::shared_ptr<IDeviceTypeInfo> device;
    std::shared_ptr<IGfxRenderer> renderer;
    std::shared_ptr<ICursor> cursor;
    std::shared_ptr<CSoundManager> soundManager;
    std::shared_ptr<CMusicManager> musicManager;
    std::shared_ptr<IInput> input;
    std::shared_ptr<IAudioDevice> audioDevice;
    std::shared_ptr<ITextureInformationManager> textureInformationManager;
    std::shared_ptr<IResourceInformationManager> resourceInformationManager;
    std::shared_ptr<IFeaturePack> featurePack;
    std::shared_ptr<CEffectManager> effectManager;
    std::shared_ptr<CPortingManager> portingManager;

    // Services made on first request and kept only while someone holds them.
    std::weak_ptr<CIOManager> livingIOManager;
    std::weak_ptr<CCurveManager> livingCurveManager;
    std::weak_ptr<IBuildSystem> livingBuildSystem;

    // Start-up state and settings the services share.
    std::string initFailureReason;
    std::string deviceDictionaries;
    SMultiLanguageDictionaries multiLanguage;
    float pixelsPerCentimetre = 0.0f;  // 0 until an input source has answered
    std::atomic<uint32_t> debugHelperFlags{0};
};

// The process's table and the lock every access holds. The lock is
// recursive: a service made under it may ask for other services.
SServiceTable& ServiceTable();
std::recursive_mutex& ServiceTableLock();

template <typename T>
std::shared_ptr<T> ReadService(std::shared_ptr<T> SServiceTable::*slot) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    return ServiceTable().*slot;
}

template <typename T>
void WriteService(std::shared_ptr<T> SServiceTable::*slot, std::shared_ptr<T> service) {
    std::shared_ptr<T> previous;
    {
        std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
        previous = std::move(ServiceTable().*slot);
        ServiceTable().*slot = std::move(service);
    }
    // The old service is released outside the lock: its destructor may ask
    // for other services.
    previous.reset();
}

// The living instance of an on-demand service, or a new one from make,
// which becomes the living instance.
template <typename T>
std::shared_ptr<T> LivingService(std::weak_ptr<T> SServiceTable::*slot,
                                 const std::function<std::shared_ptr<T>()>& make) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    std::shared_ptr<T> instance = (ServiceTable().*slot).lock();
    if (!instance) {
        instance = make();
        ServiceTable().*slot = instance;
    }
    return instance;
}

// The same for a service the table keeps once made.
template <typename T>
std::shared_ptr<T> LivingService(std::shared_ptr<T> SServiceTable::*slot,
                                 const std::function<std::shared_ptr<T>()>& make) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    std::shared_ptr<T>& instance = ServiceTable().*slot;
    if (!instance) instance = make();
    return instance;
}

}  // namespace zk
