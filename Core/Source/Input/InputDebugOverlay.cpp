// The input debug overlay: the widget under the last input position, the
// active widgets filter with its ignored widgets, and each input events
// proxy's hover, item, buttons and gestures, as lines of debug text.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

namespace zk {
namespace {

constexpr uint32_t kInputDebugHelpers = 1 | 4;
const color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const color kDarkGrey{0.2f, 0.2f, 0.2f, 1.0f};
const color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
const color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr int kGrabKind = 2;

}  // namespace

void CActiveWidgetsFilter::AppendDebugLines(std::vector<SInputDebugLine>& lines) {
    lines.push_back({"Input filter: " + GetActiveFilterName(), kWhite});
    for (const std::weak_ptr<CWidget>& entry : m_IgnoredWidgets) {
        std::shared_ptr<CWidget> widget = entry.lock();
        std::string text = "Input filter used widget: " + (widget ? widget->GetName() : std::string("empty ptr"));
        if (m_ForceNoFilter) text += "(force no filter)";
        lines.push_back({text, kDarkGrey});
    }
}

void CInputEventsProxy::AppendDebugLines(int sequenceKey, std::vector<SInputDebugLine>& lines) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget) return;
    const std::string path = widget->GetPath();
    const std::string position = Vec2ToString(widget->GetPositionAbsolute());
    if (m_Over) lines.push_back({"Mouse over: " + path + " " + position, kGreen});
    if (m_ItemOver) lines.push_back({EGestureType::ToString(m_ItemKind) + " over: " + path + " " + position, kMagenta});
    std::shared_ptr<IInput> input = GetInput();
    for (int button = 0; button < 3; ++button) {
        if (!m_Buttons[size_t(button)]) continue;
        const std::string name = input ? input->GetKeyName(input->MouseButtonToKey(button)) : std::string();
        lines.push_back({name + " down: " + path, kGreen});
    }
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (!m_Active[size_t(kind)]) continue;
        std::string text = EGestureType::ToString(kind);
        if (kind == kGrabKind && m_LastGrab.FastGrab) text += "-fast";
        text += " (sequence: " + IntToString(sequenceKey) + ") gesture on: " + path;
        lines.push_back({text, kBlue});
    }
}

void CWidgetsInputManager::CollectDebugInfo(std::vector<SInputDebugLine>& lines) {
    std::shared_ptr<CHierarchy> hierarchy = m_Hierarchy.lock();
    std::shared_ptr<IInput> input = GetInput();
    const vec2* last = input ? input->GetLastInputPosition() : nullptr;
    CHierarchyObject* under =
        hierarchy && last ? CHierarchyObject::From(hierarchy->GetWidgetAt(*last, false)) : nullptr;
    lines.push_back({under ? "Last input pos widget: " + under->GetPath() : std::string(), kWhite});
    lines.push_back({std::string(), kWhite});
    m_ActiveWidgetsFilter.AppendDebugLines(lines);
    if (m_MainProxy) m_MainProxy->AppendDebugLines(kMainKey, lines);
    for (const auto& [key, proxy] : m_SequenceProxies)
        if (proxy) proxy->AppendDebugLines(key, lines);
}

int CWidgetsInputManager::DrawDebugLines() {
    if (!IsDebugHelperEnabled(kInputDebugHelpers)) return 0;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return 0;
    std::vector<SInputDebugLine> lines;
    CollectDebugInfo(lines);
    for (const SInputDebugLine& line : lines) renderer->DrawDebugText(line.text, line.textColor, 1.0f);
    return int(lines.size());
}

void CWidgetsInputManager::DrawDebugInfo() { DrawDebugLines(); }

}  // namespace zk
