// The binary skeleton reader's animations: slot, bone, IK, deform, draw
// order and event timelines with their curves.

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkeletonBinaryParser.h"

#include <algorithm>

namespace zk::skel {

namespace {

constexpr uint8_t kSkelTimelineScale = 0;
constexpr uint8_t kSkelTimelineRotate = 1;
constexpr uint8_t kSkelTimelineTranslate = 2;
constexpr uint8_t kSkelTimelineAttachment = 3;
constexpr uint8_t kSkelTimelineColor = 4;
constexpr uint8_t kSkelTimelineFlipX = 5;
constexpr uint8_t kSkelTimelineFlipY = 6;

constexpr uint8_t kSkelCurveStepped = 1;
constexpr uint8_t kSkelCurveBezier = 2;

float SkelAnimationDuration(const std::vector<std::unique_ptr<CTimeline>>& timelines) {
    float duration = 0.0f;
    for (const auto& timeline : timelines) duration = std::max(duration, timeline->Duration());
    return duration;
}

}  // namespace

void CSkeletonBinaryParser::ReadCurve(CCurveTimeline& timeline, int frame) {
    const uint8_t type = m_In.Byte();
    if (type == kSkelCurveStepped) {
        timeline.SetStepped(frame);
    } else if (type == kSkelCurveBezier) {
        const float cx1 = m_In.Float(), cy1 = m_In.Float(), cx2 = m_In.Float(), cy2 = m_In.Float();
        timeline.SetBezier(frame, cx1, cy1, cx2, cy2);
    }
}

bool CSkeletonBinaryParser::ReadAnimations() {
    const uint32_t count = m_In.Count(7, "animation");
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        std::string name = m_In.String();
        std::vector<std::unique_ptr<CTimeline>> timelines;
        if (!ReadSlotTimelines(timelines) || !ReadBoneTimelines(timelines) || !ReadIkTimelines(timelines) ||
            !ReadDeformTimelines(timelines) || !ReadDrawOrderTimeline(timelines) || !ReadEventTimeline(timelines))
            return false;
        const float duration = SkelAnimationDuration(timelines);
        m_Data->m_Animations.push_back(std::make_unique<CAnimation>(std::move(name), std::move(timelines), duration));
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadSlotTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const uint32_t slots = m_In.Count(2, "slot timeline group");
    for (uint32_t s = 0; s < slots && !m_In.Failed(); ++s) {
        const int slot = m_In.Index(m_Data->m_Slots.size(), "timeline slot");
        const uint32_t count = m_In.Count(2, "slot timeline");
        for (uint32_t t = 0; t < count && !m_In.Failed(); ++t) {
            const size_t typeAt = m_In.Position();
            const uint8_t type = m_In.Byte();
            if (type == kSkelTimelineAttachment) {
                const int frames = static_cast<int>(m_In.Count(5, "attachment frame"));
                auto timeline = std::make_unique<CAttachmentTimeline>(frames, slot);
                for (int f = 0; f < frames && !m_In.Failed(); ++f) {
                    const float time = m_In.Float();
                    timeline->SetFrame(f, time, m_In.String());
                }
                timelines.push_back(std::move(timeline));
            } else if (type == kSkelTimelineColor) {
                const int frames = static_cast<int>(m_In.Count(8, "colour frame"));
                auto timeline = std::make_unique<CColorTimeline>(frames, slot);
                for (int f = 0; f < frames && !m_In.Failed(); ++f) {
                    const float time = m_In.Float();
                    timeline->SetFrame(f, time, m_In.Color());
                    if (f + 1 < frames) ReadCurve(*timeline, f);
                }
                timelines.push_back(std::move(timeline));
            } else if (!m_In.Failed()) {
                return m_In.FailAt(typeAt, "unknown slot timeline type " + std::to_string(type));
            }
        }
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadBoneTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const uint32_t bones = m_In.Count(2, "bone timeline group");
    for (uint32_t b = 0; b < bones && !m_In.Failed(); ++b) {
        const int bone = m_In.Index(m_Data->m_Bones.size(), "timeline bone");
        const uint32_t count = m_In.Count(2, "bone timeline");
        for (uint32_t t = 0; t < count && !m_In.Failed(); ++t) {
            const size_t typeAt = m_In.Position();
            const uint8_t type = m_In.Byte();
            if (type == kSkelTimelineRotate) {
                const int frames = static_cast<int>(m_In.Count(8, "rotate frame"));
                auto timeline = std::make_unique<CRotateTimeline>(frames, bone);
                for (int f = 0; f < frames && !m_In.Failed(); ++f) {
                    const float time = m_In.Float();
                    timeline->SetFrame(f, time, m_In.Float());
                    if (f + 1 < frames) ReadCurve(*timeline, f);
                }
                timelines.push_back(std::move(timeline));
            } else if (type == kSkelTimelineTranslate || type == kSkelTimelineScale) {
                const bool translate = type == kSkelTimelineTranslate;
                const int frames = static_cast<int>(m_In.Count(12, "translate or scale frame"));
                auto timeline = translate ? std::make_unique<CTranslateTimeline>(frames, bone)
                                          : std::make_unique<CScaleTimeline>(frames, bone);
                for (int f = 0; f < frames && !m_In.Failed(); ++f) {
                    const float time = m_In.Float();
                    const float x = translate ? Scaled() : m_In.Float();
                    const float y = translate ? Scaled() : m_In.Float();
                    timeline->SetFrame(f, time, x, y);
                    if (f + 1 < frames) ReadCurve(*timeline, f);
                }
                timelines.push_back(std::move(timeline));
            } else if (type == kSkelTimelineFlipX || type == kSkelTimelineFlipY) {
                const int frames = static_cast<int>(m_In.Count(5, "flip frame"));
                auto timeline = std::make_unique<CFlipTimeline>(frames, bone, type == kSkelTimelineFlipX);
                for (int f = 0; f < frames && !m_In.Failed(); ++f) {
                    const float time = m_In.Float();
                    timeline->SetFrame(f, time, m_In.Byte() != 0);
                }
                timelines.push_back(std::move(timeline));
            } else if (!m_In.Failed()) {
                return m_In.FailAt(typeAt, "unknown bone timeline type " + std::to_string(type));
            }
        }
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadIkTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const uint32_t count = m_In.Count(2, "IK timeline");
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        const int constraint = m_In.Index(m_Data->m_IkConstraints.size(), "timeline IK constraint");
        const int frames = static_cast<int>(m_In.Count(9, "IK frame"));
        auto timeline = std::make_unique<CIkTimeline>(frames, constraint);
        for (int f = 0; f < frames && !m_In.Failed(); ++f) {
            const float time = m_In.Float();
            const float mix = m_In.Float();
            timeline->SetFrame(f, time, mix, m_In.SignedByte() < 0 ? -1 : 1);
            if (f + 1 < frames) ReadCurve(*timeline, f);
        }
        timelines.push_back(std::move(timeline));
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadDeformTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const uint32_t skins = m_In.Count(2, "deform skin");
    for (uint32_t s = 0; s < skins && !m_In.Failed(); ++s) {
        const int skinIndex = m_In.Index(m_Data->m_Skins.size(), "deform skin");
        const CSkin* skin = m_In.Failed() ? nullptr : m_Data->m_Skins[static_cast<size_t>(skinIndex)].get();
        const uint32_t slots = m_In.Count(2, "deform slot");
        for (uint32_t i = 0; i < slots && !m_In.Failed(); ++i) {
            const int slot = m_In.Index(m_Data->m_Slots.size(), "deform slot");
            const uint32_t attachments = m_In.Count(2, "deform attachment");
            for (uint32_t a = 0; a < attachments && !m_In.Failed(); ++a) {
                const std::string name = m_In.String();
                const CAttachment* attachment = skin ? skin->GetAttachment(slot, name) : nullptr;
                if (!ReadDeformTimeline(slot, attachment, timelines)) return false;
            }
        }
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadDeformTimeline(int slot, const CAttachment* attachment,
                                               std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const auto* mesh = attachment && attachment->Kind() == EAttachmentKind::Mesh
                           ? static_cast<const CMeshAttachment*>(attachment)
                           : nullptr;
    const auto* weighted = attachment && attachment->Kind() == EAttachmentKind::WeightedMesh
                               ? static_cast<const CWeightedMeshAttachment*>(attachment)
                               : nullptr;
    const size_t vertexCount = mesh       ? mesh->m_Vertices.size()
                               : weighted ? static_cast<size_t>(weighted->DeformLength())
                                          : 0;
    const int frames = static_cast<int>(m_In.Count(5, "deform frame"));
    auto timeline = std::make_unique<CDeformTimeline>(frames, slot, attachment);
    for (int f = 0; f < frames && !m_In.Failed(); ++f) {
        const float time = m_In.Float();
        const uint32_t end = m_In.Varint();
        std::vector<float> vertices;
        if (end == 0) {
            // No offsets: a mesh shows its own vertices, a weighted one none.
            vertices = mesh ? mesh->m_Vertices : std::vector<float>(vertexCount, 0.0f);
        } else {
            const size_t startAt = m_In.Position();
            const uint32_t start = m_In.Varint();
            if (!m_In.Failed() && uint64_t{start} + end > vertexCount)
                return m_In.FailAt(startAt, "deform frame beyond the attachment's vertices");
            if (!m_In.Failed() && end > m_In.Remaining() / 4) return m_In.Fail("deform frame beyond the bytes left");
            vertices.assign(vertexCount, 0.0f);
            for (uint32_t v = start; v < start + end && !m_In.Failed(); ++v) vertices[v] = Scaled();
            if (mesh)
                for (size_t v = 0; v < vertexCount; ++v) vertices[v] += mesh->m_Vertices[v];
        }
        timeline->SetFrame(f, time, std::move(vertices));
        if (f + 1 < frames) ReadCurve(*timeline, f);
    }
    if (attachment != nullptr) timelines.push_back(std::move(timeline));
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadDrawOrderTimeline(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const int frames = static_cast<int>(m_In.Count(5, "draw order frame"));
    if (frames == 0) return !m_In.Failed();
    const size_t slotCount = m_Data->m_Slots.size();
    auto timeline = std::make_unique<CDrawOrderTimeline>(frames);
    for (int f = 0; f < frames && !m_In.Failed(); ++f) {
        const uint32_t offsets = m_In.Count(2, "draw order offset");
        std::vector<int> order;
        if (offsets > 0) {
            if (offsets > slotCount) return m_In.Fail("more draw order offsets than slots");
            order.assign(slotCount, -1);
            std::vector<int> unmoved;
            size_t original = 0;
            for (uint32_t o = 0; o < offsets && !m_In.Failed(); ++o) {
                const size_t entryAt = m_In.Position();
                const int slot = m_In.Index(slotCount, "draw order slot");
                const uint32_t offset = m_In.Varint();
                if (m_In.Failed()) break;
                if (static_cast<size_t>(slot) < original) return m_In.FailAt(entryAt, "draw order slots out of order");
                while (original != static_cast<size_t>(slot)) unmoved.push_back(static_cast<int>(original++));
                // The offset is added in 32-bit arithmetic: a negative one is
                // stored as its two's complement.
                const uint32_t target = static_cast<uint32_t>(original) + offset;
                if (target >= slotCount || order[target] != -1) return m_In.FailAt(entryAt, "bad draw order offset");
                order[target] = static_cast<int>(original++);
            }
            while (original < slotCount) unmoved.push_back(static_cast<int>(original++));
            for (size_t i = slotCount; i-- > 0;)
                if (order[i] == -1) {
                    if (unmoved.empty()) return m_In.Fail("bad draw order offset");
                    order[i] = unmoved.back();
                    unmoved.pop_back();
                }
        }
        timeline->SetFrame(f, m_In.Float(), std::move(order));
    }
    timelines.push_back(std::move(timeline));
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadEventTimeline(std::vector<std::unique_ptr<CTimeline>>& timelines) {
    const int frames = static_cast<int>(m_In.Count(7, "event frame"));
    if (frames == 0) return !m_In.Failed();
    auto timeline = std::make_unique<CEventTimeline>(frames);
    for (int f = 0; f < frames && !m_In.Failed(); ++f) {
        auto event = std::make_unique<SEvent>();
        event->m_Time = m_In.Float();
        const int index = m_In.Index(m_Data->m_Events.size(), "event data");
        if (m_In.Failed()) break;
        event->m_Data = m_Data->m_Events[static_cast<size_t>(index)].get();
        event->m_Int = m_In.SignedVarint();
        event->m_Float = m_In.Float();
        event->m_String = m_In.Boolean() ? m_In.String() : event->m_Data->m_String;
        timeline->SetFrame(f, std::move(event));
    }
    timelines.push_back(std::move(timeline));
    return !m_In.Failed();
}

}  // namespace zk::skel
