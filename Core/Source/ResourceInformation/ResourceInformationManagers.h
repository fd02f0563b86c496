#pragma once
// The texture and resource information managers the engine root holds from
// start-up to shut-down. Tools ask them which textures and resources a
// project uses; the game itself never does, so these are their least forms:
// one live instance each, reached through GetInstance.

#include <memory>

namespace zk {

class ITextureInformationManager {
public:
    virtual ~ITextureInformationManager() = default;
};

class IResourceInformationManager {
public:
    virtual ~IResourceInformationManager() = default;
};

class CTextureInformationManager : public ITextureInformationManager {
public:
    // The live instance, or a new one (kept only weakly: its holders decide
    // how long it lives).
    static std::shared_ptr<CTextureInformationManager> GetInstance();
};

class CResourceInformationManager : public IResourceInformationManager {
public:
    static std::shared_ptr<CResourceInformationManager> GetInstance();
};

}  // namespace zk
