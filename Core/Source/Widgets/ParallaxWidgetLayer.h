#pragma once
// CParallaxWidgetLayer: one layer of a parallax widget (CParallaxWidget), a
// child object that draws nothing. It names the "Container" object whose
// position the widget sets, and how far that object moves: "Scale Factor"
// and, with "Use Distance", its "Distance" against the widget's "Maximum
// Distance". A change of any of its fields applies the widget's current
// offset to this layer again.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CParallaxWidget;

class CParallaxWidgetLayer : public CHierarchyObject {
    ZK_RTTI_CLASS(CParallaxWidgetLayer)

public:
    CParallaxWidgetLayer() noexcept = default;
    ~CParallaxWidgetLayer() override;

    // The nearest parallax widget above the layer; empty when none.
    std::shared_ptr<CParallaxWidget> FindParallaxWidget();
    // The resolved "Container"; empty when it does not resolve.
    std::shared_ptr<CHierarchyObject2D> GetContainer() const;

    bool UsesDistance() const { return m_UseDistance; }
    float GetDistance() const { return m_Distance; }
    float GetScaleFactor() const { return m_ScaleFactor; }

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    bool m_UseDistance = true;                      // "Use Distance"
    float m_Distance = 0.0f;                        // "Distance"
    float m_ScaleFactor = 1.0f;                     // "Scale Factor"
    reference_ptr<CHierarchyObject2D> m_Container;  // "Container"
};

}  // namespace zk
