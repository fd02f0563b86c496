#pragma once
// CWidgetComponent: the common base of the components a designer places
// under a widget (the gamepad select component, the hit-map generator). It
// has no fields of its own; it finds the widget it belongs to.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CWidget;

class CWidgetComponent : public CHierarchyObject {
    ZK_RTTI_CLASS(CWidgetComponent)

public:
    CWidgetComponent() = default;

    // The parent when it is a widget, else the grandparent when that is one
    // (a component may sit in a folder object under its widget), else empty.
    std::shared_ptr<CWidget> GetWidget();
};

}  // namespace zk
