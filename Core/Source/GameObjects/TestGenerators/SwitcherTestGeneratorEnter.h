#pragma once
// The location enter the minigame and hidden-object test generators share:
// the first enter in a play hierarchy (creation flag clear) asks the project,
// when there is one, to collect the scene's location switchers again, and
// sets the generator's saved "Init" so that it happens once per generator
// and game state.

namespace zk {

class CHierarchyObject;

void EnterSwitcherTestGenerator(CHierarchyObject& generator, bool& init);

}  // namespace zk
