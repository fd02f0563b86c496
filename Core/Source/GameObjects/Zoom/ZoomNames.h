#pragma once
// The names that the zoom classes' field tables and their code both use:
// the zoom scene's and the zoom contents' triggers and events, their fields,
// and the properties the zoom scene drives on the widgets and keys it
// shows, hides and moves (also read by the switchers and locations that
// connect to a zoom). Each is one string for the whole program, so the
// table that registers a name and the code that fires or looks it up can
// never drift apart.

namespace zk::zoom_names {

// The zoom scene's triggers.
inline constexpr const char kOnShowFirst[] = "OnShowFirst";
inline constexpr const char kOnShowNext[] = "OnShowNext";
inline constexpr const char kOnShowPopUp[] = "OnShowPopUp";
inline constexpr const char kOnHideLast[] = "OnHideLast";
inline constexpr const char kOnHidePopUp[] = "OnHidePopUp";

// The zoom contents' events and triggers.
inline constexpr const char kOnShow[] = "OnShow";
inline constexpr const char kOnFirstShow[] = "OnFirstShow";
inline constexpr const char kOnHide[] = "OnHide";
inline constexpr const char kOnHiding[] = "OnHiding";
inline constexpr const char kOnHideExpired[] = "OnHideExpired";
inline constexpr const char kOnHidingExpired[] = "OnHidingExpired";

// Fields of the contents and the full-screen zoom logic.
inline constexpr const char kExpiredCounter[] = "Expired Counter";

// Properties: the zoom scene's "Location Zooming" switch and the widgets'
// flags it sets, the keys' position and scale, and the target a template
// descriptor or a switcher names.
inline constexpr const char kEnabled[] = "Enabled";
inline constexpr const char kVisible[] = "Visible";
inline constexpr const char kPosition[] = "Position";
inline constexpr const char kScale[] = "Scale";
inline constexpr const char kTarget[] = "Target";

}  // namespace zk::zoom_names
