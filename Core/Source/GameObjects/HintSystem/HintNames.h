#pragma once
// The names that the hint classes' field tables and their code both use:
// fields, action lists, triggers and the stored hint counter. Each is one
// string for the whole program, so the table that registers a field and
// the code that fires or looks it up can never drift apart.

#include <string>

namespace zk::hint_names {

// The effects' scenarios and multi-flights.
inline const std::string kCloseZoomScenario = "Close zoom scenario";
inline const std::string kSwitchBackScenario = "Switch back scenario";
inline const std::string kGlimmeringScenario = "Glimmering scenario";
inline const std::string kHOHintScenario = "HO hint scenario";
inline const std::string kItemHintScenario = "Item hint scenario";
inline const std::string kItemInInvHintScenario = "Item in Inv hint scenario";
inline const std::string kAEHintScenario = "AE hint scenario";
inline const std::string kHOSwitcherHintScenario = "HO switcher hint scenario";
inline const std::string kMGSwitcherHintScenario = "MG switcher hint scenario";
inline const std::string kLocationSwitcherHintScenario = "Location switcher hint scenario";
inline const std::string kFlyToLocationSwitcherScenario = "Fly to Location switcher scenario";
inline const std::string kZoomSwitcherHintScenario = "Zoom switcher hint scenario";
inline const std::string kMultiFlights = "Multi Flights";
inline const std::string kHOItem = "HO Item";
inline const std::string kItem = "Item";
inline const std::string kItemInInventory = "Item In Inventory";
inline const std::string kAE = "AE";
inline const std::string kHOSwitcher = "HO switcher";
inline const std::string kMGSwitcher = "MG Switcher";
inline const std::string kLocationSwitcher = "Location Switcher";
inline const std::string kZoomSwitcher = "Zoom Switcher";
inline const std::string kFloatingHintEffect = "Floating Hint Effect";
inline const std::string kFloatingHintEffectSpeed = "Floating Hint Effect Speed";
inline const std::string kFloatingHintEffectMinTime = "Floating Hint Effect Min Time";
inline const std::string kCommentShowTime = "Comment show time";

// The hint system's buttons, compass, recharge and events.
inline const std::string kHintButton = "Hint button";
inline const std::string kInactiveHintButton = "Inactive Hint button";
inline const std::string kHintCompass = "Hint compass";
inline const std::string kRechargeHintAnimation = "Recharge hint animation";
inline const std::string kRechargeHintAnimations = "Recharge hint animations";
inline const std::string kRechargeHintScenario = "Recharge hint scenario";
inline const std::string kHintInvoked = "Hint invoked";
inline const std::string kHintLoadingFinished = "Hint loading finished";
inline const std::string kHintUsedUp = "Hint used up";
inline const std::string kHintNotUsedUp = "Hint NOT used up";

// The counter button.
inline const std::string kHintAmountLabel = "Hint Amount label";
inline const std::string kInitialHints = "Initial hints";
inline const std::string kNoMoreHintsDialog = "No More hints Dialog";

// The stored hint counter (section and names of the key-value store;
// "HintAmmount" is spelled so in every store written so far).
inline const std::string kHintStorage = "HintStorage";
inline const std::string kHintAmmount = "HintAmmount";
inline const std::string kInitialHintsAdded = "InitialHintsAdded";

}  // namespace zk::hint_names
