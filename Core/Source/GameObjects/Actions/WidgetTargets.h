#pragma once
// The widgets a show or hide action works on: its live "Target" entries in
// list order or, when no entry is set, the owner object. Shared by both
// actions, which differ only in their messages and their answer.

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CActionLogic;
class CWidget;

// The lines logged while collecting (formats taking the action's path);
// none are logged without them.
struct SWidgetTargetMessages {
    const char* lockWarning;
    const char* parentError;
};

// Fills out with the widgets to work on; answers whether any entry of the
// list was set (a non-zero identity), resolved or not.
bool CollectWidgetTargets(CActionLogic& action, const std::vector<reference_ptr<CWidget>>& targets,
                          const SWidgetTargetMessages* messages, std::vector<std::shared_ptr<CWidget>>& out);

// Whether the widget belongs to the action's own hierarchy; fading is done
// only there.
bool IsOnActionHierarchy(CActionLogic& action, CWidget& widget);

// Created (not loaded) in an editor hierarchy, a target list starts with one
// empty entry, so that the designer sees a slot to fill.
template <class T>
void StartWithOneTarget(bool loading, bool editorMode, std::vector<reference_ptr<T>>& targets) {
    if (!loading && editorMode) targets.resize(1);
}

}  // namespace zk
