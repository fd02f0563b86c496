// The skeleton data's lookups, skins, the y-down switch and the atlas
// attachment loader.

#include "Core/Source/Libraries/spine/SkelData.h"

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"

#include <atomic>

namespace zk::skel {

namespace {
std::atomic<bool> g_SkelYDown{false};
}  // namespace

void SetYDown(bool yDown) { g_SkelYDown.store(yDown, std::memory_order_relaxed); }
bool IsYDown() { return g_SkelYDown.load(std::memory_order_relaxed); }

void CSkin::AddAttachment(int slot, std::string name, std::unique_ptr<CAttachment> attachment) {
    m_Attachments[{slot, std::move(name)}] = std::move(attachment);
}

const CAttachment* CSkin::GetAttachment(int slot, std::string_view name) const {
    const auto found = m_Attachments.find(std::pair<int, std::string>(slot, std::string(name)));
    return found == m_Attachments.end() ? nullptr : found->second.get();
}

CSkeletonData::CSkeletonData() = default;
CSkeletonData::~CSkeletonData() = default;

int CSkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i].m_Name == name) return static_cast<int>(i);
    return -1;
}

int CSkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].m_Name == name) return static_cast<int>(i);
    return -1;
}

const CSkin* CSkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : m_Skins)
        if (skin->Name() == name) return skin.get();
    return nullptr;
}

int CSkeletonData::FindSkinIndex(const CSkin* skin) const {
    for (size_t i = 0; i < m_Skins.size(); ++i)
        if (m_Skins[i].get() == skin) return static_cast<int>(i);
    return -1;
}

const CAnimation* CSkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : m_Animations)
        if (animation->Name() == name) return animation.get();
    return nullptr;
}

std::unique_ptr<CAttachment> CAtlasAttachmentLoader::NewAttachment(const CSkin& /*skin*/, EAttachmentKind kind,
                                                                   std::string_view name, std::string_view path,
                                                                   std::string& error) {
    if (kind == EAttachmentKind::BoundingBox) return std::make_unique<CBoundingBoxAttachment>(std::string(name));
    const SAtlasRegion* region = m_Atlas.FindRegion(path);
    if (region == nullptr) {
        error = "attachment path not in the atlas: \"" + std::string(path) + "\"";
        return nullptr;
    }
    switch (kind) {
        case EAttachmentKind::Region: {
            auto attachment = std::make_unique<CRegionAttachment>(std::string(name));
            attachment->SetRegion(region);
            return attachment;
        }
        case EAttachmentKind::Mesh: {
            auto attachment = std::make_unique<CMeshAttachment>(std::string(name));
            attachment->SetRegion(region);
            return attachment;
        }
        case EAttachmentKind::WeightedMesh: {
            auto attachment = std::make_unique<CWeightedMeshAttachment>(std::string(name));
            attachment->SetRegion(region);
            return attachment;
        }
        default:
            break;
    }
    error = "unknown attachment kind";
    return nullptr;
}

}  // namespace zk::skel
