// Timelines that take the value of the last frame (attachments, flips, draw
// order, events), the mesh deform timeline, and applying whole animations.

#include "Core/Source/Libraries/spine/SkelAnimation.h"

#include "Core/Source/Libraries/spine/SkelPose.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk::skel {

int CStepTimeline::FrameAt(float time) const {
    const auto after = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    return static_cast<int>(after - m_Times.begin()) - 1;
}

CAttachmentTimeline::CAttachmentTimeline(int frameCount, int slot)
    : CStepTimeline(frameCount), m_Slot(slot), m_Names(static_cast<size_t>(frameCount)) {}

void CAttachmentTimeline::SetFrame(int frame, float time, std::string attachmentName) {
    m_Times[static_cast<size_t>(frame)] = time;
    m_Names[static_cast<size_t>(frame)] = std::move(attachmentName);
}

void CAttachmentTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float) const {
    const int frame = FrameAt(time);
    if (frame < 0) return;
    const std::string& name = m_Names[static_cast<size_t>(frame)];
    CSlot& slot = skeleton.Slots()[static_cast<size_t>(m_Slot)];
    slot.SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(m_Slot, name));
}

CFlipTimeline::CFlipTimeline(int frameCount, int bone, bool flipX)
    : CStepTimeline(frameCount), m_Bone(bone), m_X(flipX), m_Flips(static_cast<size_t>(frameCount), 0) {}

void CFlipTimeline::SetFrame(int frame, float time, bool flip) {
    m_Times[static_cast<size_t>(frame)] = time;
    m_Flips[static_cast<size_t>(frame)] = flip ? 1 : 0;
}

void CFlipTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float) const {
    const int frame = FrameAt(time);
    if (frame < 0) return;
    CBone& bone = skeleton.Bones()[static_cast<size_t>(m_Bone)];
    (m_X ? bone.m_FlipX : bone.m_FlipY) = m_Flips[static_cast<size_t>(frame)] != 0;
}

CDrawOrderTimeline::CDrawOrderTimeline(int frameCount)
    : CStepTimeline(frameCount), m_Orders(static_cast<size_t>(frameCount)) {}

void CDrawOrderTimeline::SetFrame(int frame, float time, std::vector<int> order) {
    m_Times[static_cast<size_t>(frame)] = time;
    m_Orders[static_cast<size_t>(frame)] = std::move(order);
}

void CDrawOrderTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float) const {
    const int frame = FrameAt(time);
    if (frame < 0) return;
    const std::vector<int>& order = m_Orders[static_cast<size_t>(frame)];
    std::vector<CSlot*>& drawOrder = skeleton.DrawOrder();
    std::vector<CSlot>& slots = skeleton.Slots();
    for (size_t i = 0; i < drawOrder.size() && i < slots.size(); ++i)
        drawOrder[i] = order.size() == slots.size() ? &slots[static_cast<size_t>(order[i])] : &slots[i];
}

CEventTimeline::CEventTimeline(int frameCount) : CStepTimeline(frameCount), m_Events(static_cast<size_t>(frameCount)) {}

void CEventTimeline::SetFrame(int frame, std::unique_ptr<SEvent> event) {
    m_Times[static_cast<size_t>(frame)] = event->m_Time;
    m_Events[static_cast<size_t>(frame)] = std::move(event);
}

void CEventTimeline::Collect(float after, float upTo, std::vector<const SEvent*>& events) const {
    const auto first = std::upper_bound(m_Times.begin(), m_Times.end(), after);
    for (auto it = first; it != m_Times.end() && *it <= upTo; ++it)
        events.push_back(m_Events[static_cast<size_t>(it - m_Times.begin())].get());
}

void CEventTimeline::Apply(CSkeleton&, float lastTime, float time, std::vector<const SEvent*>* events, float) const {
    if (events == nullptr || m_Times.empty()) return;
    if (lastTime > time) {
        // The window wrapped at the end of a loop: the rest of the last
        // round first, then from the start.
        Collect(lastTime, std::numeric_limits<float>::max(), *events);
        lastTime = -1.0f;
    }
    Collect(lastTime, time, *events);
}

CDeformTimeline::CDeformTimeline(int frameCount, int slot, const CAttachment* attachment)
    : CCurveTimeline(frameCount),
      m_Slot(slot),
      m_Attachment(attachment),
      m_Times(static_cast<size_t>(frameCount), 0.0f),
      m_Frames(static_cast<size_t>(frameCount)) {}

void CDeformTimeline::SetFrame(int frame, float time, std::vector<float> vertices) {
    m_Times[static_cast<size_t>(frame)] = time;
    m_Frames[static_cast<size_t>(frame)] = std::move(vertices);
}

void CDeformTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    CSlot& slot = skeleton.Slots()[static_cast<size_t>(m_Slot)];
    if (slot.Attachment() != m_Attachment || m_Times.empty() || time < m_Times.front()) return;
    const auto after = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    const size_t frame = static_cast<size_t>(after - m_Times.begin()) - 1;
    const std::vector<float>& from = m_Frames[frame];
    const bool last = frame + 1 >= m_Times.size();
    const std::vector<float>& to = last ? from : m_Frames[frame + 1];
    float percent = 0.0f;
    if (!last) {
        const float span = m_Times[frame + 1] - m_Times[frame];
        percent = CurvePercent(static_cast<int>(frame), span > 0.0f ? (time - m_Times[frame]) / span : 1.0f);
    }
    const bool fresh = slot.m_Deform.size() != from.size();
    if (fresh) slot.m_Deform.assign(from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) {
        const float value = from[i] + ((i < to.size() ? to[i] : from[i]) - from[i]) * percent;
        slot.m_Deform[i] = fresh || alpha >= 1.0f ? value : slot.m_Deform[i] + (value - slot.m_Deform[i]) * alpha;
    }
}

CAnimation::CAnimation(std::string name, std::vector<std::unique_ptr<CTimeline>> timelines, float duration)
    : m_Name(std::move(name)), m_Timelines(std::move(timelines)), m_Duration(duration) {}

void CAnimation::Apply(CSkeleton& skeleton, float lastTime, float time, bool loop,
                       std::vector<const SEvent*>* events) const {
    Mix(skeleton, lastTime, time, loop, events, 1.0f);
}

void CAnimation::Mix(CSkeleton& skeleton, float lastTime, float time, bool loop, std::vector<const SEvent*>* events,
                     float alpha) const {
    if (loop && m_Duration > 0.0f) {
        time = std::fmod(time, m_Duration);
        if (lastTime > 0.0f) lastTime = std::fmod(lastTime, m_Duration);
    }
    for (const auto& timeline : m_Timelines) timeline->Apply(skeleton, lastTime, time, events, alpha);
}

}  // namespace zk::skel
