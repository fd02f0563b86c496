// The curve and scale arithmetic of item flights, the dock particle an item
// makes at its slot when it first arrives there, and the check of the bar's
// flight speed.
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <string>

namespace zk {
namespace {

// Every dock particle of the process gets the next number.
int g_DockParticleCounter = 0;

// The size of the slot icon: the renderer's texture size when it knows
// one; a texture it knows without a size is measured through a temporary
// image on the slot; the slot's own size when the renderer knows nothing.
bool DockIconSize(const std::shared_ptr<CWidget>& slot, const std::string& texture, float& width, float& height) {
    IMorl* core = slot ? slot->GetCore() : GetEngineRoot();
    const std::shared_ptr<IGfxRenderer> renderer = core ? core->GetRenderer() : std::shared_ptr<IGfxRenderer>();
    int textureWidth = 0;
    int textureHeight = 0;
    if (renderer && renderer->GetTextureSize(texture, textureWidth, textureHeight)) {
        if (textureWidth != 0 && textureHeight != 0) {
            width = static_cast<float>(textureWidth);
            height = static_cast<float>(textureHeight);
            return true;
        }
        if (!slot) return false;
        const std::shared_ptr<IGfxImage2D> image = slot->AddImage2D();
        if (!image) return false;
        image->SetTextureName(texture);
        width = image->GetImageWidth();
        height = image->GetImageHeight();
        slot->RemoveImage2D(image);
        return true;
    }
    if (!slot) return false;
    width = slot->GetWidth();
    height = slot->GetHeight();
    return true;
}

}  // namespace

vec2& CatmullRomPoint(vec2& out, const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float a0 = (-t3 + 2.0f * t2 - t) * 0.5f;
    const float a1 = (3.0f * t3 - 5.0f * t2 + 2.0f) * 0.5f;
    const float a2 = (-3.0f * t3 + 4.0f * t2 + t) * 0.5f;
    const float a3 = (t3 - t2) * 0.5f;
    out = p0 * a0 + p1 * a1 + p2 * a2 + p3 * a3;
    return out;
}

void CreateDockParticle(const std::shared_ptr<CHierarchyObject>& object) {
    const std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    const std::shared_ptr<CParticleEffect2D> source =
        inventory ? rtti_pointer_cast<CParticleEffect2D>(inventory->m_FlightEndParticle.lock())
                  : std::shared_ptr<CParticleEffect2D>();
    const std::shared_ptr<CHierarchy> hierarchy = object ? object->GetOwnerHierarchy() : std::shared_ptr<CHierarchy>();
    if (!source || !hierarchy) return;
    CHierarchyObject* made =
        CHierarchyObject::From(hierarchy->CloneObject(source->GetObjectSelf(), object->GetObjectSelf()));
    const std::shared_ptr<CParticleEffect2D> copy =
        made ? rtti_pointer_cast<CParticleEffect2D>(made->GetSelf()) : std::shared_ptr<CParticleEffect2D>();
    if (!copy) return;
    copy->Rename(kDockParticleNamePrefix + std::to_string(g_DockParticleCounter++));
    copy->SetPosition(vec2{0.0f, 0.0f});
    // The effect removes itself once its particles are gone.
    copy->SetAutoDelete(true);
    copy->MarkRuntimeCopy();
    copy->Play();
}

vec2 GetItemIconScale(const std::shared_ptr<CWidget>& slot, const std::shared_ptr<CItem>& item) {
    if (!item) return vec2{1.0f, 1.0f};
    float iconWidth = 0.0f;
    float iconHeight = 0.0f;
    if (!DockIconSize(slot, item->GetSlotIconImage(), iconWidth, iconHeight)) return vec2{1.0f, 1.0f};
    // The engine keeps its images at their stored size: the image scale
    // factor is 1.
    const float itemWidth = item->GetWidth();
    const float itemHeight = item->GetHeight();
    // An item of no size would divide by zero: it keeps its own size.
    if (itemWidth == 0.0f || itemHeight == 0.0f) return vec2{1.0f, 1.0f};
    const float scale = std::min(iconHeight / itemHeight, iconWidth / itemWidth);
    return vec2{scale, scale};
}

vec2 GetParentScaleProduct(const std::shared_ptr<CHierarchyObject>& object) {
    vec2 product{1.0f, 1.0f};
    if (!object) return product;
    CHierarchyObject* ancestor = CHierarchyObject::From(object->GetParent());
    while (ancestor) {
        const std::shared_ptr<CHierarchyObject2D> object2D = rtti_pointer_cast<CHierarchyObject2D>(ancestor->GetSelf());
        if (!object2D) break;
        product.x *= object2D->GetScale().x;
        product.y *= object2D->GetScale().y;
        ancestor = CHierarchyObject::From(ancestor->GetParent());
    }
    return product;
}

vec2 GetScaleInParentSpace(const std::shared_ptr<CHierarchyObject>& object, const vec2& scale) {
    vec2 product = GetParentScaleProduct(object);
    if (product.x != 0.0f && product.y != 0.0f) product = vec2{1.0f / product.x, 1.0f / product.y};
    return vec2{product.x * scale.x, product.y * scale.y};
}

bool CheckItemFlightSpeed(const std::string& owner, float speed) {
    if (speed > 0.0f) return true;
    LogWarning(__FILE__, __LINE__, "zk::CheckItemFlightSpeed", 0,
               "%s: \"Averange Speed\" is %g; item flights end at once", owner.c_str(), static_cast<double>(speed));
    return false;
}

}  // namespace zk
