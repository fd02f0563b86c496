#pragma once
// CParallaxWidget: gives a picture depth by shifting its layers
// (CParallaxWidgetLayer children, listed by "Layers") when the viewer's head
// moves in front of a head-tracking camera. Each layer sets the position of
// its "Container" object to the head direction, corrected for the scene's
// aspect ratio, times "Effect Scale", the layer's "Scale Factor" and, for a
// layer that uses its distance, its "Distance" over "Maximum Distance".
//
// Head positions come from the feature pack's head-tracking (motion-sensor)
// service. This engine's feature pack has none, so the widget registers no
// listener, its offset stays (0, 0) and every application of it puts the
// containers at (0, 0).

#include "Core/Source/Services/HeadTracking.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <vector>

namespace zk {

class CParallaxWidgetLayer;
class CDropDownList;

class CParallaxWidget : public CWidget {
    ZK_RTTI_CLASS(CParallaxWidget)

public:
    // What the head-tracking service calls. It holds a plain pointer to its
    // widget, which owns it and detaches it before letting it go, so a
    // service that keeps a copy longer reaches nothing.
    class CParallaxWidgetListener : public IHeadTrackingListener {
    public:
        explicit CParallaxWidgetListener(CParallaxWidget* widget) : m_Widget(widget) {}
        ~CParallaxWidgetListener() override = default;
        // The widget is visible and its hierarchy is the current one.
        bool IsListening() override;
        void OnHeadPositionChanged(const SHeadTrackingInfo& info) override;
        void Detach() { m_Widget = nullptr; }
        CParallaxWidget* GetWidget() const { return m_Widget; }

    private:
        CParallaxWidget* m_Widget;
    };

    CParallaxWidget() noexcept = default;
    ~CParallaxWidget() override;

    // With a head-tracking service: a new listener replaces any earlier one
    // and is registered with the service. Nothing in editor hierarchies.
    void RegisterListener();
    // Every listed layer, in list order.
    void ApplyOffset();
    void ApplyToLayer(CParallaxWidgetLayer& layer);
    // The offset scaled for a scene wider than high (x) or higher than wide
    // (y); unchanged while the scene has no size.
    vec2 CorrectAspect(const vec2& offset);
    // The width and height of the parent scene's bounds; (0, 0) without one.
    vec2 GetSceneSize();
    // The layers of "Layers" (its child group), in list order.
    std::vector<std::shared_ptr<CParallaxWidgetLayer>> CollectLayers();
    // The largest "Distance" of the layers, from 0.
    float GetMaxLayerDistance();
    // The farthest layer becomes the first child, and so on.
    void SortLayers();

    // A head position: invalid ones and z = 0 change nothing.
    void OnHeadPosition(const SHeadTrackingInfo& info);
    bool WantsHeadPositions();

    const vec2& GetOffset() const { return m_Offset; }
    float GetEffectScale() const { return m_EffectScale; }
    float GetMaximumDistance() const { return m_MaximumDistance; }
    const std::shared_ptr<CParallaxWidgetListener>& GetListener() const { return m_Listener; }

    // --- Inherited operations ---
    // The listener leaves the service, then the 2D object uninitialises.
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    static std::shared_ptr<CClassField> GetLayersField();
    static std::shared_ptr<CClassField> GetMaximumDistanceField();

private:
    std::shared_ptr<IMotionSensorService> GetHeadTrackingService() const;
    // Takes the listener off the service (when there is one) and detaches it.
    void ReleaseListener();

    float m_EffectScale = 1.0f;      // "Effect Scale"
    float m_MaximumDistance = 1.0f;  // "Maximum Distance"
    std::shared_ptr<CParallaxWidgetListener> m_Listener;
    vec2 m_Offset{0.0f, 0.0f};
};

// The editor's choice of layer classes for "Layers": "..." then
// CParallaxWidgetLayer and the classes derived from it.
std::shared_ptr<CDropDownList> ParallaxLayerClassDropDownProvider();

}  // namespace zk
