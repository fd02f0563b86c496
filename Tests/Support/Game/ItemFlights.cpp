#include "Tests/Support/Game/ItemFlights.h"

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <memory>
#include <vector>

namespace projecttest {

bool ItemWidgetFlies(const MapGame& game) {
    std::shared_ptr<zk::CHierarchy> current = game.Current();
    zk::CHierarchyObject* root = zk::CHierarchyObject::From(current ? current->GetRoot() : nullptr);
    if (!root) return false;
    std::vector<std::shared_ptr<zk::CItemV2Widget>> widgets;
    root->CollectDescendants(widgets);
    for (const auto& widget : widgets)
        if (widget->IsFlying()) return true;
    return false;
}

bool FinishItemFlights(MapGame& game, int maxFrames, double step) {
    for (int i = 0; i < maxFrames && ItemWidgetFlies(game); ++i) game.Frames(1, step);
    return !ItemWidgetFlies(game);
}

}  // namespace projecttest
