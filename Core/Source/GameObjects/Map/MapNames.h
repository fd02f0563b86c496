#pragma once
// The names that the travel map's and the locations' field tables and their
// code both use: the map's show and hide events (fired as actions and as
// triggers), the marker offset two classes register, and the locations'
// playlist and ambient-sound lists. Each is one string for the whole
// program, so the table that registers a name and the code that fires or
// looks it up can never drift apart.

namespace zk::map_names {

// The map's events.
inline constexpr const char kShowStartAction[] = "Show Start Action";
inline constexpr const char kShowEndAction[] = "Show End Action";
inline constexpr const char kHideStartAction[] = "Hide Start Action";
inline constexpr const char kHideEndAction[] = "Hide End Action";

// The "you are here" marker's offset (the map's and each location's).
inline constexpr const char kYouAreHereOffset[] = "You Are Here Offset";

// Locations, their playlists and ambient sounds.
inline constexpr const char kAmbientSounds[] = "Ambient Sounds";
inline constexpr const char kPlaylistCondition[] = "Playlist Condition";
inline constexpr const char kReplaceImmediately[] = "Replace Immediately";
inline constexpr const char kConditions[] = "Conditions";

}  // namespace zk::map_names
