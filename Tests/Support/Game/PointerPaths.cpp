// The gesture paths of PointerPaths.h.

#include "Tests/Support/Game/PointerPaths.h"

namespace projecttest {

std::vector<zk::vec2> EvenSteps(const zk::vec2& from, const zk::vec2& to, int count) {
    std::vector<zk::vec2> points;
    for (int step = 1; step <= count; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(count);
        points.push_back(zk::vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return points;
}

std::vector<zk::vec2> MouseDragPath(const zk::vec2& from, const zk::vec2& to) {
    std::vector<zk::vec2> points = {zk::vec2{from.x + 4.0f, from.y - 4.0f}};
    for (const zk::vec2& at : EvenSteps(from, to)) points.push_back(at);
    return points;
}

}  // namespace projecttest
