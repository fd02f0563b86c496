// Binary skeleton files of any bytes over a fixed atlas: counts and indices
// must be checked against the data and the lists read before, never followed
// out of them; a skeleton that loads must pose, animate and give its world
// vertices without reading outside its lists.

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "Core/Source/Libraries/spine/SkeletonBinary.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

void PoseFuzzedSkeleton(const zk::skel::CSkeletonData& data) {
    using namespace zk::skel;
    CSkeleton skeleton(data);
    for (const auto& skin : data.m_Skins) {
        skeleton.SetSkin(skin.get());
        skeleton.SetSlotsToSetupPose();
    }
    CMixTable mixes(data);
    CAnimationState state(mixes);
    int notifications = 0;
    state.m_Listener = [&notifications](CAnimationState&, int, ETrackEventKind, STrackEntry&, const SEvent*, int) {
        ++notifications;
    };
    for (size_t i = 0; i < data.m_Animations.size() && i < 8; ++i) {
        state.SetAnimation(static_cast<int>(i % 3), data.m_Animations[i].get(), i % 2 == 0);
        for (int step = 0; step < 3; ++step) {
            state.Update(0.37f);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    std::vector<float> vertices;
    for (const CSlot* slot : skeleton.DrawOrder()) {
        const CAttachment* attachment = slot->Attachment();
        if (attachment == nullptr) continue;
        if (attachment->Kind() == EAttachmentKind::Region) {
            vertices.resize(8);
            static_cast<const CRegionAttachment*>(attachment)->ComputeWorldVertices(slot->Bone(), vertices.data());
        } else if (attachment->Kind() == EAttachmentKind::Mesh) {
            const auto* mesh = static_cast<const CMeshAttachment*>(attachment);
            vertices.resize(static_cast<size_t>(mesh->VertexCount()) * 2);
            mesh->ComputeWorldVertices(*slot, vertices.data());
        } else if (attachment->Kind() == EAttachmentKind::WeightedMesh) {
            const auto* mesh = static_cast<const CWeightedMeshAttachment*>(attachment);
            vertices.resize(static_cast<size_t>(mesh->VertexCount()) * 2);
            mesh->ComputeWorldVertices(*slot, vertices.data());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zk::skel;
    if (size > 1u << 20) return 0;
    static const std::unique_ptr<CAtlas> atlas = [] {
        std::string error;
        return CAtlas::Parse(
            "p.png\nsize: 64,64\nhead\n  xy: 0, 0\n  size: 10, 20\ncloak\n  rotate: true\n  xy: 16, 0\n"
            "  size: 32, 32\n  orig: 40, 40\n  offset: 2, 3\n",
            error);
    }();
    SetYDown(true);
    CAtlasAttachmentLoader loader(*atlas);
    SLoadContext context{size % 2 == 0 ? 1.0f : 0.5f, &loader, {}};
    std::unique_ptr<CSkeletonData> skeleton = SkeletonBinaryReader::ReadSkeletonData(context, {data, size});
    if (skeleton) PoseFuzzedSkeleton(*skeleton);
    // The same bytes as an atlas text.
    std::string error;
    CAtlas::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
