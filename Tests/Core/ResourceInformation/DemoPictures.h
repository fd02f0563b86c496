#pragma once
// The pictures the demo game's maps and project use, in name order: what the
// resource tools report as used (the HUD's inventory bar and the courtyard's
// things with their icons, the door key and the door's two pictures, the
// open hand of the cursor preset, the study's found-name seal, the
// fireflies of the courtyard, the garden and the HUD's counter, the
// garden's shell with its look in the HUD's pouch, the garden's hunt: its
// three things with their looks and silhouettes and the row's framed cell
// among them, the HUD's comment box and the plate of its cursor-context
// label, and the courtyard's window with its close-up: the close-up's
// picture, its flower pot, letter and cat, its frame and close button, and
// the letter's look in the bar; the courtyard's stone dial with its
// close-up: the dial on the ground, the close-up's paving and plinth, the
// three rings with their glows and hit masks, and the arrow of the dial's
// tutorial; the HUD's hint button in its three looks,
// the veil of its recharge and the glow of its hint effects; the HUD's
// travel map: its veil, its parchment, its two places and the pin that
// marks the current one; the courtyard's and the mill's "MAP" signs, the
// mill's background; the extras screen's two cards, the picture of the
// credits' image line and the achievement panel's medal in its locked and
// unlocked looks; the dialogs' panel and the name dialog's field; the HUD's
// diary button in its two looks with the glow of its new-content notice,
// and the diary's book; the courtyard's almanac: its two covers, its
// parchment page and its three drawings).

#include <string>
#include <vector>

namespace restest {

inline const std::vector<std::string>& DemoUsedPictures() {
    // A table of four columns, kept so by hand.
    // clang-format off
    static const std::vector<std::string> pictures = {
        "acorn.png",             "acorn_icon.png",        "almanac_back.png",      "almanac_cover.png",
        "almanac_moon.png",      "almanac_page.png",      "almanac_rain.png",      "almanac_sun.png",
        "back.png",              "bell.png",              "blackbar.png",          "cat.png",
        "coin.png",              "coin_icon.png",         "comment_box.png",       "context_back.png",
        "courtyard.png",         "credits_card.png",      "credits_logo.png",      "cursor.png",
        "cursor_hand.png",       "cursor_look.png",       "cursor_punish.png",     "cursor_use.png",
        "dial.png",              "dial_closeup.png",      "dial_inner.png",        "dial_inner_glow.png",
        "dial_inner_hit.bmp",    "dial_middle.png",       "dial_middle_glow.png",  "dial_middle_hit.bmp",
        "dial_outer.png",        "dial_outer_glow.png",   "dial_outer_hit.bmp",    "diary_book.png",
        "diary_button.png",      "diary_button_over.png", "diary_glow.png",        "door_locked.png",
        "door_open.png",         "extras_card.png",       "feather.png",           "feather_icon.png",
        "firefly.png",           "flower_pot.png",        "garden.png",            "hint.png",
        "hint_down.png",         "hint_glow.png",         "hint_over.png",         "hint_recharge.png",
        "horseshoe.png",         "horseshoe_icon.png",    "hunt_cell.png",         "inventory_bar.png",
        "key.png",               "key_icon.png",          "ladybird.png",          "ladybird_help.png",
        "ladybird_icon.png",     "lantern.png",           "lantern_glow.png",      "letter.png",
        "letter_icon.png",       "mainmenu.png",          "map.png",               "map_courtyard.png",
        "map_here.png",          "map_mill.png",          "map_veil.png",          "medal.png",
        "medal_locked.png",      "menu.png",              "menu_corner.png",       "menu_edge_h.png",
        "menu_edge_v.png",       "mill.png",              "mushroom.png",          "mushroom_help.png",
        "mushroom_icon.png",     "name_field.png",        "play_down.png",         "play_over.png",
        "play_up.png",           "pouch.png",             "shell.png",             "shell_icon.png",
        "skip.png",              "slide_left.png",        "slide_right.png",       "slot.png",
        "snail.png",             "snail_help.png",        "snail_icon.png",        "study.png",
        "study_book.png",        "study_candle.png",      "study_cup.png",         "study_key.png",
        "study_list.png",        "study_quill.png",       "study_seal.png",        "study_spectacles.png",
        "to_garden.png",         "to_map.png",            "to_study.png",          "tutorial_arrow.png",
        "window.png",            "window_closeup.png",    "zoom_close.png",        "zoom_close_over.png",
        "zoom_frame.png"};
    // clang-format on
    return pictures;
}

// Each name between the opening and the closing text.
inline std::string JoinDemoPictures(const std::string& before, const std::string& after) {
    std::string joined;
    for (const std::string& name : DemoUsedPictures()) joined += before + name + after;
    return joined;
}

}  // namespace restest
