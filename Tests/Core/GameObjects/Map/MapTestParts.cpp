#include "Tests/Core/GameObjects/Map/MapTestParts.h"

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace maptest {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void AddSwitcherRow(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                    const std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Location>>>& switchers,
                    const zk::vec2& first, float step) {
    zk::vec2 at = first;
    for (const auto& [name, target] : switchers) {
        auto way = projecttest::AddPlaced<zk::CLocationSwitcher>(file, name, parent, at, {100.0f, 80.0f});
        ASSERT_TRUE(way) << name;
        way->m_Target = target;
        at.x += step;
    }
}

zk::vec2 MiddleOnScreen(zk::CHierarchyObject2D& widget) {
    return widget.LocalToGlobal(zk::vec2{widget.GetWidth() * 0.5f, widget.GetHeight() * 0.5f}, true);
}

void AdvanceInFrames(projecttest::MapGame& game, double seconds, double frame) {
    for (double done = 0.0; done < seconds - 1e-6; done += frame) game.Frames(1, frame);
}

const uint32_t kMapCheckedFlags =
    zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText | zk::kFieldNamedValues | zk::kFieldDropDown;

}  // namespace maptest
