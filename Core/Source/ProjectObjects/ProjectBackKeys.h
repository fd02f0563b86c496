#pragma once
// Helpers the back-key cases share, the project's own and the wings'.

#include <memory>

namespace zk {

class CHierarchy;
class CProject;

// The fade of a dialog closed or opened by a key.
inline constexpr float kKeyDialogFadeTime = 0.125f;

// The map the player is in, as a hierarchy; empty without one.
std::shared_ptr<CHierarchy> CurrentMapOf(CProject& project);
// The widgets input manager cancels the current press and gesture.
void DropPointerInteraction();
// Whoever holds the item in the player's hand lets go of it without sending
// it back to its place (the participants' LetGoOfItemInHand).
void DropItemInHandWithoutReturn(CProject& project);

}  // namespace zk
