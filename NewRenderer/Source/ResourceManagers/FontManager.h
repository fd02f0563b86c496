#pragma once
// The fonts of the run by (lower-cased) name, made from the engine root's
// font definitions, and the font instances they share by font key.

#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/ResourceManagers/ResourceManager.h"

#include <map>

namespace zk {

class CGfxFontManager : public CResourceManager<CGfxFont> {
public:
    ~CGfxFontManager() override;

    std::shared_ptr<CGfxFont> Create(const std::string& name) override;
    // Drops one use of the key's instance; at no use the key leaves the map.
    virtual void ReleaseInstance(const std::string& key);
    // The instances' textures follow their pages again; on the main thread,
    // posted there from any other.
    void SyncAllTextures();

    std::shared_ptr<CGfxFontInstance> FindInstance(const std::string& key);
    size_t GetInstanceCount();

private:
    std::map<std::string, std::shared_ptr<CGfxFontInstance>> m_Instances;
};

}  // namespace zk
