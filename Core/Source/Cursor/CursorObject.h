#pragma once
// CCursorObject: the 2D object that draws the cursor as an image when the
// system pointer cannot show it (scaled, rotated, too large, or only in an
// atlas). The project creates it under the top scene of the current map; it
// draws on render layer 14, above the scene layers, and follows the pointer.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <map>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CCursorObject : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CCursorObject)

public:
    static constexpr uint8_t kCursorRenderLayer = 14;

    CCursorObject() noexcept;

    // Shows the image as the cursor with the hot spot (an offset from the
    // image centre) on the object's position; false without the image.
    bool LoadImage(const std::string& name, const vec2& hotSpot, const vec2& scale, float rotation, const color& tint);
    void SetVisible(bool visible) override;
    bool IsCursorVisible() const { return m_CursorVisible; }
    vec2 GetImageSize() const { return m_ImageSize; }
    const std::shared_ptr<IGfxImage2D>& GetCurrentImage() const { return m_CurrentImage; }
    size_t GetCachedImageCount() const { return m_ImageCache.size(); }

    void Initialize(CHierarchy* hierarchy) override;
    void Update(float timeStep) override;
    void PreRender() override;

private:
    std::shared_ptr<IGfxImage2D> FindImage(const std::string& name);
    void FollowPointer();

    std::shared_ptr<IGfxImage2D> m_CurrentImage;
    std::map<std::string, std::shared_ptr<IGfxImage2D>> m_ImageCache;
    bool m_CursorVisible = false;
    vec2 m_ImageSize{0.0f, 0.0f};
};

}  // namespace zk
