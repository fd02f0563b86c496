#pragma once
// Animations of the skeletal layer: timelines of key frames (bone rotation,
// translation, scale and flips, slot colour and attachment, IK mix, mesh
// deform, draw order and events) with their curves, applied to a pose.

#include "Core/Source/Libraries/spine/SkelData.h"

#include <memory>
#include <string>
#include <vector>

namespace zk::skel {

class CSkeleton;

// The shape between one key frame and the next.
enum class ECurveType : uint8_t { Linear = 0, Stepped = 1, Bezier = 2 };

class CTimeline {
public:
    virtual ~CTimeline() = default;
    // Applies the timeline at time (last time is where the previous apply
    // stood, for events), mixed over the pose by alpha.
    virtual void Apply(CSkeleton& skeleton, float lastTime, float time, std::vector<const SEvent*>* events,
                       float alpha) const = 0;
    virtual int FrameCount() const = 0;
    // The time of the last frame (0 without frames).
    virtual float Duration() const = 0;
};

// Timelines whose frames carry a curve to the next frame.
class CCurveTimeline : public CTimeline {
public:
    explicit CCurveTimeline(int frameCount);
    void SetLinear(int frame);
    void SetStepped(int frame);
    void SetBezier(int frame, float cx1, float cy1, float cx2, float cy2);
    ECurveType CurveType(int frame) const;
    // The percent shaped by the curve of frame.
    float CurvePercent(int frame, float percent) const;

private:
    struct SCurve {
        ECurveType m_Type = ECurveType::Linear;
        float m_Cx1 = 0.0f;
        float m_Cy1 = 0.0f;
        float m_Cx2 = 1.0f;
        float m_Cy2 = 1.0f;
    };
    std::vector<SCurve> m_Curves;
};

// Frames of n values after the time (rotate 1, translate and scale 2, IK 2,
// colour 4); frame lookup and interpolation are shared.
class CValueTimeline : public CCurveTimeline {
public:
    CValueTimeline(int frameCount, int values);
    int FrameCount() const override { return static_cast<int>(m_Times.size()); }
    float Duration() const override { return m_Times.empty() ? 0.0f : m_Times.back(); }
    float FrameTime(int frame) const { return m_Times[static_cast<size_t>(frame)]; }
    float Value(int frame, int index) const { return m_Values[static_cast<size_t>(frame * m_Width + index)]; }

protected:
    void SetFrameValues(int frame, float time, const float* values);
    // The frame at or before time and the shaped percent towards the next
    // one; false before the first frame.
    bool Locate(float time, int& frame, float& percent) const;

    int m_Width;
    std::vector<float> m_Times;
    std::vector<float> m_Values;
};

class CRotateTimeline : public CValueTimeline {
public:
    CRotateTimeline(int frameCount, int bone) : CValueTimeline(frameCount, 1), m_Bone(bone) {}
    void SetFrame(int frame, float time, float angle) { SetFrameValues(frame, time, &angle); }
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Bone;
};

class CTranslateTimeline : public CValueTimeline {
public:
    CTranslateTimeline(int frameCount, int bone) : CValueTimeline(frameCount, 2), m_Bone(bone) {}
    void SetFrame(int frame, float time, float x, float y);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Bone;
};

class CScaleTimeline : public CTranslateTimeline {
public:
    using CTranslateTimeline::CTranslateTimeline;
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
};

class CColorTimeline : public CValueTimeline {
public:
    CColorTimeline(int frameCount, int slot) : CValueTimeline(frameCount, 4), m_Slot(slot) {}
    void SetFrame(int frame, float time, const SColor& color);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Slot;
};

class CIkTimeline : public CValueTimeline {
public:
    CIkTimeline(int frameCount, int constraint) : CValueTimeline(frameCount, 2), m_Constraint(constraint) {}
    void SetFrame(int frame, float time, float mix, int bendDirection);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Constraint;
};

// Frames without curves: the value of the last frame at or before the time.
class CStepTimeline : public CTimeline {
public:
    explicit CStepTimeline(int frameCount) : m_Times(static_cast<size_t>(frameCount), 0.0f) {}
    int FrameCount() const override { return static_cast<int>(m_Times.size()); }
    float Duration() const override { return m_Times.empty() ? 0.0f : m_Times.back(); }
    float FrameTime(int frame) const { return m_Times[static_cast<size_t>(frame)]; }

protected:
    // The frame at or before time; -1 before the first.
    int FrameAt(float time) const;
    std::vector<float> m_Times;
};

class CAttachmentTimeline : public CStepTimeline {
public:
    CAttachmentTimeline(int frameCount, int slot);
    void SetFrame(int frame, float time, std::string attachmentName);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Slot;
    std::vector<std::string> m_Names;  // empty: no attachment
};

class CFlipTimeline : public CStepTimeline {
public:
    CFlipTimeline(int frameCount, int bone, bool flipX);
    void SetFrame(int frame, float time, bool flip);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Bone;
    bool m_X;
    std::vector<uint8_t> m_Flips;
};

class CDrawOrderTimeline : public CStepTimeline {
public:
    explicit CDrawOrderTimeline(int frameCount);
    // An empty order stands for the setup order.
    void SetFrame(int frame, float time, std::vector<int> order);
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    std::vector<std::vector<int>> m_Orders;
};

class CEventTimeline : public CStepTimeline {
public:
    explicit CEventTimeline(int frameCount);
    void SetFrame(int frame, std::unique_ptr<SEvent> event);
    // Fires the frames with last time < frame time <= time, in time order.
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    std::vector<std::unique_ptr<SEvent>> m_Events;

private:
    void Collect(float after, float upTo, std::vector<const SEvent*>& events) const;
};

// Mesh deform: per frame one value per vertex float (a mesh) or per
// influence offset (a weighted mesh), applied only while the slot shows the
// attachment.
class CDeformTimeline : public CCurveTimeline {
public:
    CDeformTimeline(int frameCount, int slot, const CAttachment* attachment);
    void SetFrame(int frame, float time, std::vector<float> vertices);
    int FrameCount() const override { return static_cast<int>(m_Times.size()); }
    float Duration() const override { return m_Times.empty() ? 0.0f : m_Times.back(); }
    void Apply(CSkeleton&, float, float, std::vector<const SEvent*>*, float) const override;
    int m_Slot;
    const CAttachment* m_Attachment;
    std::vector<float> m_Times;
    std::vector<std::vector<float>> m_Frames;
};

class CAnimation {
public:
    CAnimation(std::string name, std::vector<std::unique_ptr<CTimeline>> timelines, float duration);
    const std::string& Name() const { return m_Name; }
    float Duration() const { return m_Duration; }
    const std::vector<std::unique_ptr<CTimeline>>& Timelines() const { return m_Timelines; }
    // Poses the skeleton at time (wrapped by the duration when looping).
    void Apply(CSkeleton& skeleton, float lastTime, float time, bool loop, std::vector<const SEvent*>* events) const;
    // The same, mixed over the current pose by alpha.
    void Mix(CSkeleton& skeleton, float lastTime, float time, bool loop, std::vector<const SEvent*>* events,
             float alpha) const;

private:
    std::string m_Name;
    std::vector<std::unique_ptr<CTimeline>> m_Timelines;
    float m_Duration;
};

// Wraps degrees into -180..180.
float WrapDegrees(float degrees);

}  // namespace zk::skel
