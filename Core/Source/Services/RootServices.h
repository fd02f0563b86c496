#pragma once
// The engine root's services, as the root created and published them (the
// service table, ServiceTable.h). Services come back as copies of shared
// pointers that may be empty; callers test them. A service that depends on
// a service created after it is handed this role and asks it when needed.

#include <memory>

namespace zk {

class CMusicManager;
class CSoundManager;
class IAudioDevice;
class IBuildSystem;
class IConfig;
class ICurveManager;
class ICursor;
class IEventReporter;
class IFeaturePack;
class IFileSystem;
class IGfxRenderer;
class IInput;
class IIOManager;
class IJSONManager;
class ILoadInfo;
class ILocaleSystem;
class IMorlAtlasManager;
class IProfileManager;
class IResourceInformationManager;
class ITextureInformationManager;

class IRootServices {
public:
    virtual ~IRootServices() = default;
    virtual std::shared_ptr<IConfig> GetConfig() = 0;
    virtual std::shared_ptr<IFileSystem> GetFileSystem() = 0;
    virtual std::shared_ptr<IJSONManager> GetJSONManager() = 0;
    virtual std::shared_ptr<ILocaleSystem> GetLocaleSystem() = 0;
    virtual std::shared_ptr<IEventReporter> GetEventReporter() = 0;
    virtual std::shared_ptr<IMorlAtlasManager> GetAtlasManager() = 0;
    virtual std::shared_ptr<IInput> GetInput() = 0;
    virtual std::shared_ptr<ICursor> GetCursor() = 0;
    virtual std::shared_ptr<ICurveManager> GetCurveManager() = 0;
    virtual std::shared_ptr<IIOManager> GetIOManager() = 0;
    virtual std::shared_ptr<ITextureInformationManager> GetTextureInformationManager() = 0;
    virtual std::shared_ptr<IResourceInformationManager> GetResourceInformationManager() = 0;
    // Reserved: always empty.
    virtual std::shared_ptr<void> GetReservedService() = 0;
    virtual std::shared_ptr<IProfileManager> GetProfileManager() = 0;
    virtual std::shared_ptr<IGfxRenderer> GetRenderer() = 0;
    virtual std::shared_ptr<IAudioDevice> GetAudioDevice() = 0;
    virtual std::shared_ptr<CSoundManager> GetSoundManager() = 0;
    virtual std::shared_ptr<CMusicManager> GetMusicManager() = 0;
    virtual std::shared_ptr<IBuildSystem> GetBuildSystem() = 0;
    // onlyWhenLoaded: empty unless the load information reports itself valid.
    virtual std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyWhenLoaded) = 0;
    virtual void SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack) = 0;
    virtual std::shared_ptr<IFeaturePack> GetFeaturePack() = 0;
};

}  // namespace zk
