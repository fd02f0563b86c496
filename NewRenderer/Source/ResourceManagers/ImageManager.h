#pragma once
// The images of the run by (lower-cased) name; holders for names whose file
// is missing and for textures supplied later (render textures, pictures
// made from pixels, the missing texture).

#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/ResourceManagers/ResourceManager.h"

namespace zk {

class IGfxRenderTexture;

class CGfxImageManager : public CResourceManager<CGfxImage> {
public:
    ~CGfxImageManager() override = default;

    std::shared_ptr<CGfxImage> Create(const std::string& name) override;
    std::shared_ptr<CGfxImage> CreateEmpty() override;
    // The name as given, not lower-cased.
    std::shared_ptr<CGfxImage> Get(const std::string& name) override { return Find(name); }

    // Publishes a texture under a name: fills the holder of that name (made
    // when absent) with the source's texture and size. Empty when the name
    // already holds an image or a filled holder.
    std::shared_ptr<CGfxImage> CreateFromTexture(const std::string& name, const std::shared_ptr<CGfxImage>& source);
    // Fills the holder of the render texture's name; true when it did.
    bool BindRenderTexture(IGfxRenderTexture& renderTexture);
    bool UnbindTexture(const std::string& name);
};

}  // namespace zk
