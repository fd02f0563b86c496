#pragma once
// The names that the hidden-object classes' field tables and their code
// both use: fields, action events and triggers.

namespace zk::ho_names {

// Fields.
inline constexpr const char kFlyingItemParticle[] = "Flying item particle";
inline constexpr const char kHORequiredItemsCount[] = "HO Required Items count";
inline constexpr const char kFont[] = "Font";
inline constexpr const char kFoundItemsColor[] = "Found items color";
inline constexpr const char kNotFoundItemsColor[] = "Not found items color";
inline constexpr const char kItemActive[] = "Item active";
inline constexpr const char kItemDifficulty[] = "Item difficulty";
inline constexpr const char kSpeedOfHoItem[] = "Speed of Ho Item";
inline constexpr const char kItemFound[] = "Item found";
inline constexpr const char kHOItemName[] = "HO Item name";
inline constexpr const char kItemFoundScenario[] = "Item found scenario";
inline constexpr const char kItemNameSpacing[] = "Item name spacing";
inline constexpr const char kMaxLineSpacing[] = "Max line spacing";
inline constexpr const char kMinLineSpacing[] = "Min line spacing";
inline constexpr const char kCompletedImage[] = "Completed image";
inline constexpr const char kBuiltInLocation[] = "Built in location";
inline constexpr const char kExtrasInstance[] = "Extras Instance";
inline constexpr const char kHOFindingSound[] = "HO Finding Sound";
inline constexpr const char kFirstTimeStarted[] = "First Time Started";
inline constexpr const char kHintTextOnSwitcher[] = "Hint text on switcher";
inline constexpr const char kHoGameCursor[] = "Ho game cursor";
inline constexpr const char kHOSceneRoot[] = "HO Scene Root";
inline constexpr const char kShowHoItemEffectsOnCollect[] = "Show Ho Item effects on collect";
inline constexpr const char kZoomRoots[] = "Zoom Roots";
inline constexpr const char kCenterHorizontalLabels[] = "Center horizontal labels";
inline constexpr const char kChangeFoundItemLabelColor[] = "Change found item label color";
inline constexpr const char kFrogInventory[] = "Frog Inventory";
inline constexpr const char kParticlesGeneratedOnHitmap[] = "Particles generated on hitmap";
inline constexpr const char kFROGInstance[] = "FROG Instance";
inline constexpr const char kMiniHOInstance[] = "Mini HO Instance";
inline constexpr const char kOrderNumber[] = "Order Number";
inline constexpr const char kImageHintLabelBackground[] = "Image Hint Label Background";
inline constexpr const char kImageHintPanel[] = "Image Hint Panel";
inline constexpr const char kImageHintPanelColor[] = "Image Hint Panel Color";
inline constexpr const char kImageHintPanelSize[] = "Image Hint Panel Size";
inline constexpr const char kImageHintShowTime[] = "Image Hint Show Time";
inline constexpr const char kLabelsArea[] = "Labels area";
inline constexpr const char kPunishmentFX[] = "Punishment FX";
inline constexpr const char kPunishmentTime[] = "Punishment Time";
inline constexpr const char kItemToInventoryFlightScenario[] = "Item to inventory flight scenario";
inline constexpr const char kFrogElementCompletedScenario[] = "Frog element completed scenario";
inline constexpr const char kFrogItemFlyScenarioOnFrogCompleted[] = "Frog item fly scenario on frog completed";
inline constexpr const char kItemDeactivatedLabelScenario[] = "Item Deactivated label scenario";
inline constexpr const char kInvItemFoundFX[] = "Inv Item found FX";
inline constexpr const char kInvItemFoundScenario[] = "Inv Item found scenario";
inline constexpr const char kHintImage[] = "Hint image";
inline constexpr const char kMaxLabelColumnsCount[] = "Max label columns count";
inline constexpr const char kMiniInventory[] = "Mini Inventory";
inline constexpr const char kItemFlyToInventory[] = "Item fly to inventory";
inline constexpr const char kOpenBehavior[] = "Open Behavior";

// Action events.
inline constexpr const char kEventOnFinished[] = "OnFinished";
inline constexpr const char kEventOnHOResume[] = "OnHOResume";
inline constexpr const char kEventOnHOStart[] = "OnHOStart";
inline constexpr const char kEventOnHOStop[] = "OnHOStop";
inline constexpr const char kEventOnStarted[] = "OnStarted";
inline constexpr const char kEventOnHoPunish[] = "OnHoPunish";
inline constexpr const char kEventOnHoPunishEnd[] = "OnHoPunishEnd";
inline constexpr const char kEventOnHoEnter[] = "OnHoEnter";
inline constexpr const char kEventOnHoFinished[] = "OnHoFinished";
inline constexpr const char kEventOnHoLeave[] = "OnHoLeave";
inline constexpr const char kEventOnHoItemFound[] = "OnHoItemFound";
inline constexpr const char kEventOnHoSceneStarted[] = "OnHoSceneStarted";

// Triggers.
inline constexpr const char kTriggerOnHOGameFinished[] = "On HO Game Finished";
inline constexpr const char kTriggerOnHOGamePaused[] = "On HO Game Paused";
inline constexpr const char kTriggerOnHOGameStart[] = "On HO Game Start";
inline constexpr const char kTriggerOnHOInstanceFinished[] = "On HO Instance Finished";
inline constexpr const char kTriggerOnHOInstancePaused[] = "On HO Instance Paused";
inline constexpr const char kTriggerOnHOInstanceStarted[] = "On HO Instance Started";
inline constexpr const char kTriggerOnHOItemFinishedFlightToInventory[] = "On HO Item Finished Flight To Inventory";
inline constexpr const char kTriggerOnHOItemFound[] = "On HO Item Found";

}  // namespace zk::ho_names
