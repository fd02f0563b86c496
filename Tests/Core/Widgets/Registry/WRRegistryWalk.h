#pragma once
// The widget classes of the live registry: every registered class derived
// from CWidget (the widget base included), in registry order, so the tests
// that walk them cover the classes of later issues without new code.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"

#include <vector>

namespace wrtest {

inline std::vector<zk::ClassTypeInfoPtr> WidgetClasses(bool creatableOnly) {
    std::vector<zk::ClassTypeInfoPtr> classes;
    const zk::CClassTypeInfo* widget = zk::CWidget::GetStaticTypeInfo().get();
    for (size_t i = 0; i < zk::CRTTISystem::GetTypeCount(); ++i) {
        const std::shared_ptr<zk::CTypeInfo> type = zk::CRTTISystem::GetTypeAt(i);
        if (!type || !type->IsClass() || !type->IsKindOf(widget)) continue;
        auto found = std::static_pointer_cast<zk::CClassTypeInfo>(type);
        if (creatableOnly && found->HasClassFlags(zk::kClassNotCreatable | zk::kClassAbstract)) continue;
        classes.push_back(found);
    }
    return classes;
}

}  // namespace wrtest
