#pragma once
// A list container for the global actions list in the gamepad tests: a row
// template of 20 units with an icon panel and three recording widgets ("RowCaption", "RowHighlight", "RowProgress")
// whose "Select Text" shows the row's text, highlight and progress.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/Objects/ListContainer.h"

#include <string>
#include <vector>

namespace gamepadtest {

zk::CListContainer* AddActionList(zk::CHierarchy& h, const std::string& name = "List");
// Each row as "text|icon|highlight"; with progress, "|progress" is added.
std::vector<std::string> ListRows(zk::CListContainer& list, bool withProgress = false);

}  // namespace gamepadtest
