#pragma once
// Helpers the project's Escape and back-key handling shares between its
// files.

#include <memory>

namespace zk {

class CCutsceneInvoker;
class CHierarchy;

// The first cut-scene invoker of the hierarchy that is playing; empty when
// none plays.
std::shared_ptr<CCutsceneInvoker> FindPlayingCutsceneInvoker(const std::shared_ptr<CHierarchy>& hierarchy);
// The widgets input manager cancels the current press and gesture.
void DropPointerInteraction();
// The inventory, when there is one, lets go of the item in hand without
// sending it back to its place.
void DropItemInHandWithoutReturn();

}  // namespace zk
