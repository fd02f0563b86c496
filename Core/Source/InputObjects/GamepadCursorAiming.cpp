// The gamepad cursor's "Aiming" choice: the cursor widget is an area, and
// the widget offering one of the cursor's own widget actions under the most
// of its sample points wins (the centre sample wins at once).

#include "Core/Source/InputObjects/GamepadCursor.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zk {

namespace {

// Fractions of the cursor widget's size: the centre, 12 points on a ring of
// radius 0.4, then 8 on a ring of radius 0.2.
std::vector<vec2> AimingSamplePoints() {
    std::vector<vec2> points{{0.5f, 0.5f}};
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    for (int i = 0; i < 12; ++i) {
        const double a = i * kTwoPi / 12.0;
        points.push_back({static_cast<float>(0.5 + 0.4 * std::cos(a)), static_cast<float>(0.5 + 0.4 * std::sin(a))});
    }
    for (int j = 0; j < 8; ++j) {
        const double a = j * kTwoPi / 8.0;
        points.push_back({static_cast<float>(0.5 + 0.2 * std::cos(a)), static_cast<float>(0.5 + 0.2 * std::sin(a))});
    }
    return points;
}

}  // namespace

std::shared_ptr<CWidget> CGamepadCursor::FindByAiming(const std::shared_ptr<CWidget>& cursor) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    std::vector<int32_t> wanted;
    for (const std::shared_ptr<CGamepadInputAction>& action : GetActions())
        if (auto widgetAction = rtti_pointer_cast<CWidgetGamepadInputAction>(action->GetSelf()))
            wanted.push_back(widgetAction->GetAction());
    static const std::vector<vec2> samples = AimingSamplePoints();
    std::vector<std::pair<std::shared_ptr<CWidget>, int>> hits;
    const float width = cursor->GetWidth(), height = cursor->GetHeight();
    for (size_t i = 0; i < samples.size(); ++i) {
        const vec2 local{samples[i].x * width, samples[i].y * height};
        const vec2 point = cursor->LocalToGlobal(local, true);
        std::shared_ptr<CWidget> widget = CWidget::Cast(hierarchy->GetWidgetAt(point, false));
        if (!widget) continue;
        std::vector<int32_t> offered;
        widget->GetSupportedGamepadActions(offered);
        const bool matches = std::any_of(offered.begin(), offered.end(), [&](int32_t kind) {
            return std::find(wanted.begin(), wanted.end(), kind) != wanted.end();
        });
        if (!matches) continue;
        if (i == 0) return widget;
        auto it = std::find_if(hits.begin(), hits.end(), [&](const auto& entry) { return entry.first == widget; });
        if (it == hits.end())
            hits.emplace_back(widget, 1);
        else
            ++it->second;
    }
    // At least 4 of the 20 ring samples; on a tie the first widget hit wins.
    std::shared_ptr<CWidget> best;
    int bestCount = 3;
    for (const auto& [widget, count] : hits)
        if (count > bestCount) {
            best = widget;
            bestCount = count;
        }
    return best;
}

}  // namespace zk
