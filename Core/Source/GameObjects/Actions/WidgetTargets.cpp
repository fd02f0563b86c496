#include "Core/Source/GameObjects/Actions/WidgetTargets.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {
// The message with the action's path in place of its "%s", logged as text so
// that nothing else in it is read as a format.
std::string WithPath(const char* message, const std::string& path) {
    std::string text = message;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, path);
    return text;
}
}  // namespace

bool CollectWidgetTargets(CActionLogic& action, const std::vector<reference_ptr<CWidget>>& targets,
                          const SWidgetTargetMessages* messages, std::vector<std::shared_ptr<CWidget>>& out) {
    bool anySet = false;
    for (const reference_ptr<CWidget>& target : targets) {
        anySet = anySet || !target.IsEmpty();
        if (std::shared_ptr<CWidget> widget = target.lock()) out.push_back(std::move(widget));
    }
    if (messages && out.size() < targets.size())
        LogWarning(__FILE__, __LINE__, "zk::CollectWidgetTargets", 1, "%s",
                   WithPath(messages->lockWarning, action.GetPath()).c_str());
    if (anySet) return true;
    if (messages && !targets.empty())
        LogError(__FILE__, __LINE__, "zk::CollectWidgetTargets", 1, "%s",
                 WithPath(messages->parentError, action.GetPath()).c_str());
    if (std::shared_ptr<CWidget> owner = action.ResolveTargetOrOwner(reference_ptr<CWidget>()))
        out.push_back(std::move(owner));
    return false;
}

bool IsOnActionHierarchy(CActionLogic& action, CWidget& widget) {
    return widget.GetHierarchyRaw() == action.GetHierarchyRaw();
}

}  // namespace zk
