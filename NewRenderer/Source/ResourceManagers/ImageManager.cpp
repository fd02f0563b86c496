#include "NewRenderer/Source/ResourceManagers/ImageManager.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

std::shared_ptr<CGfxImage> CGfxImageManager::Create(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto image = std::make_shared<CGfxImage>();
    image->SetSelf(image);
    if (!image->Init(name)) return nullptr;
    return image;
}

std::shared_ptr<CGfxImage> CGfxImageManager::CreateEmpty() {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto image = std::make_shared<CGfxImage>();
    image->SetSelf(image);
    image->MakeHolder();
    return image;
}

std::shared_ptr<CGfxImage> CGfxImageManager::CreateFromTexture(const std::string& name,
                                                               const std::shared_ptr<CGfxImage>& source) {
    if (!source) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    const std::string key = Normalize(name);
    std::shared_ptr<CGfxImage> image = Find(key);
    if (!image) {
        image = CreateEmpty();
        if (!image) return nullptr;
        m_Resources.emplace(key, image);
    }
    if (image->IsHolder() && !image->IsFilled() &&
        image->SetTexture(source->GetTexture(), source->GetWidth(), source->GetHeight()))
        return image;
    return nullptr;
}

bool CGfxImageManager::BindRenderTexture(IGfxRenderTexture& renderTexture) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // A render texture's name names no file: its holder is made directly,
    // without a file lookup that could only fail with an error line.
    const std::string name = Normalize(*renderTexture.GetName());
    std::shared_ptr<CGfxImage> image = Find(name);
    if (!image && (image = CreateEmpty())) m_Resources.emplace(name, image);
    if (!image || !image->IsHolder() || image->IsFilled()) return false;
    if (!image->SetTexture(renderTexture)) return false;
    CGfxObject::NotifyImageChanged(image);
    return true;
}

bool CGfxImageManager::UnbindTexture(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    std::shared_ptr<CGfxImage> image = GetOrCreate(name);
    if (!image || !image->IsHolder() || !image->IsFilled()) return false;
    return image->ClearTexture();
}

}  // namespace zk
