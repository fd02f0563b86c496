#pragma once
// Shared by the reflection tests: how many classes and basic types the core
// registers by itself, and the shared helpers they use (the engine set-up of
// the test process with the log of its start-up, log capture, temporary
// folders).

#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace reftest {

// Reflected classes the engine core registers by itself: the root class, the
// console's two command classes, the scene graph's six (object, root, binder,
// visible object, action, condition), the 2D object and 2D scene, the widget
// and dialog, the timer and modifier, the project with its landing page,
// hierarchy and game-content parts, the eighteen build-settings classes, the
// two game-progress actions, the ten the build step tests for (group,
// scenario and its extended form, key and float key, track, panel, platform
// filter, delay and group action) and the three item classes whose names and
// textures a hierarchy gathers, and the project tree's twenty-one further
// classes (group, chapter, thirteen node kinds and the working-thread
// cut-scene, the five settings objects) with the zoom scene and save
// indicator they refer to, the non-wide 2D scene and the cursor object;
// the three music classes (song, song link, playlist); the particle system
// with its emitter and particle objects; the resource description and its
// group, the text icons object and its definitions, the difficulty settings
// and the base progress bar; the predefined difficulty level and punishment
// definition, the tap settings, the text icon action, the resources root
// with three texture groups and seven resource kinds, the extras, strategy
// guide, dashboard and custom map nodes, the zoom group and pop-up content;
// the console's sound and renderer classes and the screenshot generator;
// the achievements node and the achievement container; the cursor preset;
// the gamepad controllers, actions, selectors, snap cursor, definitions and
// vibration objects (20); the hierarchy switcher with its five kinds
// (location, back, exit-game, force-new-game, extras) and the fader
// scenario; the game object and the HUD; the achievement.
// Tests that link the core alone count on it; a new core class changes it
// here.
inline constexpr int kCoreClassCount = 170
                                       // The three gamepad pickers and the list container of the global actions list.
                                       + 4
                                       // The free gamepad cursor, the follow-widget input, the grid snap cursor,
                                       // the three drag actions and the touch drag proxy.
                                       + 7
                                       // The game map, the hint-logic hook and the notification position pair.
                                       + 3
                                       // The in-game menu and quit question dialogs.
                                       + 2
                                       // The tap indicator.
                                       + 1
                                       // The cut-scene invoker, the tutorial, the extras page and its container,
                                       // the game map pointer, the inventory and its item panel, the profile
                                       // and create-new-profile dialogs, the diary and its button, the
                                       // hidden-object inventory, instance and minigame base.
                                       + 14
                                       // The wide 2D scene (the scene dialogs are shown in).
                                       + 1
                                       // The minigame and interactive-object bases.
                                       + 2
                                       // The widget spine: the widget component base, the UV, scrolling UV,
                                       // skew, snap, wide and full-screen panels, the shape and the scroll image.
                                       + 9
                                       // The label base.
                                       + 1
                                       // The label classes: label, context, debug, dynamic, runtime-font and margin
                                       // labels, text, comment label and label with background.
                                       + 9
                                       // The edit box.
                                       + 1
                                       // The push button.
                                       + 1
                                       // The mechanics-sound list and its entry.
                                       + 2
                                       // The loading and version labels.
                                       + 2
                                       // The toggle button, the check box and the radio group.
                                       + 3
                                       // The logic object and the zoom content.
                                       + 2
                                       // The group, custom and check-custom conditions.
                                       + 3
                                       // The flow actions: custom, trigger, if-else, random, call-function,
                                       // send-value and log (delay and group are counted above).
                                       + 7
                                       // Item and inventory: the bar's base, slot and world definition, the item
                                       // object and box, the second item system's owner, instance, inventory and
                                       // widget, and the sixteen item and inventory actions.
                                       + 25
                                       // The game-flow actions (fast-forward, difficulty, difficulty level, progress,
                                       // unlock content, play game, play content, extras and bonus-chapter checks,
                                       // open URL) and the content, difficulty, extras and bonus-chapter dialogs.
                                       + 14
                                       // The object-state actions (show, hide, activate, deactivate, switch, set
                                       // state, set switch target, toggle, radio reset, move, destroy, solve), the
                                       // active element and its state, the zoom switcher, the HO item base and the
                                       // HO game item.
                                       + 17
                                       // The counter, level actions, object queue, hierarchy pointer and
                                       // decrement-counter action; the credits, cheat profile filter and
                                       // flick listener.
                                       + 8
                                       // The animation controller and its state.
                                       + 2
                                       // The flight animation and the fly-to actions.
                                       + 3
                                       // The scenario elements: their common base, the keyed value action and its
                                       // seven typed actions, and nine keyframe classes (the key and the float key
                                       // base are counted above).
                                       + 18
                                       // The time dilator and the start, stop and pause timer actions.
                                       + 4
                                       // The curve and fire-actions tracks.
                                       + 2
                                       // The fader and the thunder fader.
                                       + 2
                                       // The frame and its decorator; the drag, localized and delayed-resource
                                       // widgets and the rotation synchroniser.
                                       + 6
                                       // The two movie panels.
                                       + 2
                                       // The slider and its knob, the widget container, the parallax widget and
                                       // its layer.
                                       + 5
                                       // The lip-sync widget.
                                       + 1
                                       // The scroll bar and the scroll area.
                                       + 2
                                       // The progress bar, the pie progress bar and the progress scenario.
                                       + 3
                                       // The rotor, its element and its starting-animation action.
                                       + 3
                                       // The carousel, its two tags, its element and its starting-animation action.
                                       + 5
                                       // The tool box and its show and hide actions.
                                       + 3
                                       // The global-property conditions and actions (bases, has, compare, set, clear).
                                       + 6
                                       // The game-state conditions.
                                       + 23
                                       // The dock object and the aspect keeper.
                                       + 2
                                       // The spring physics: the physics object, the body and point body, the
                                       // spring joint.
                                       + 4
                                       // The zooming rectangle and the two zoom actions.
                                       + 3
                                       // The item, scene-progress, diary, tutorial and collectible conditions, the
                                       // diary tab, the diary objective and the collectible.
                                       + 26
                                       // The passive element, the object highlight settings, the key and
                                       // back-button triggers, the image button and the no-input button.
                                       + 6
                                       // The comment, its presets and their project list, the six comment
                                       // actions and the comment definition; the shaped glow.
                                       + 11
                                       // The animation object, the change-state action and the three progress
                                       // controllers.
                                       + 5
                                       // The clip windows, blur generator, sudden zoom, movable panel and the
                                       // four waver classes.
                                       + 10
                                       // The fluid surface with its wave generator and probe, the deformable
                                       // image and the eye object.
                                       + 5
                                       // The 3D object base, the 3D object and door, the cloth and simple cloth.
                                       + 5
                                       // The text, texture and full-screen black overlays, the splash and sound
                                       // screens and the link.
                                       + 6
                                       // The Spine skeleton instance and its mixing children.
                                       + 2
                                       // The Spine object, its three actions with their base, and its events.
                                       + 6
                                       // The seven zoom actions, the full-screen zoom logic and its switcher.
                                       + 9
                                       // The five single and five vector property-change actions.
                                       + 10
                                       // The blur and render-to-texture actions.
                                       + 2
                                       // The map location and connector, the map-element action, the
                                       // extras-page action and the two export actions.
                                       + 6
                                       // The extended highlight, its spot and the spot-moving action.
                                       + 3
                                       // The scene actions: cut-scene, multi-flight, waver, fader, impulse, cloth
                                       // and the two swaps.
                                       + 8
                                       // The minigame, hidden-object, IHOS and active-element actions (12), the
                                       // stage minigame, the minigame piece, the IHOS instance and inventory.
                                       + 16
                                       // The diary pages, page content, page generator and objective style; the
                                       // event achievement; the eight diary actions and the nine help actions.
                                       + 22
                                       // The location, its playlist entry and the ambient sound; the twelve
                                       // sound, music, ambient and playlist actions.
                                       + 15
                                       // The animation, cursor-animation and particle-effect actions.
                                       + 8
                                       // The highlight.
                                       + 1
                                       // The invoke and close highlight actions.
                                       + 2
                                       // The hidden-object unit's frog element and item, survey, and HO minigame
                                       // background and configuration.
                                       + 5
                                       // The inventory bar's open behaviour base.
                                       + 1
                                       // The rest of the inventory bar: the slot base, composite state, item flight,
                                       // object flight action, four open behaviours, slide area, grab widget, item
                                       // logic settings, grabbed-item icon and the composite item's zoom switcher.
                                       + 13
                                       // The hidden-object switcher, in the form the survey uses.
                                       + 1
                                       // The second-generation HO games: game, instance, nested item, list, list
                                       // entry, manager, mechanics, background, punish settings and hint; the
                                       // morphing object and its manager.
                                       + 12
                                       // The rest of the second item system: the tool and IHOS definitions, the
                                       // IHOS item instance, the look preset, the two appearances, the items
                                       // settings, the animation and the two flights, the slot, inventory slot
                                       // and pickup, the tool and IHOS slots, the tool inventory, the three slot
                                       // layouts, the inventory event handler and open logic, and the two IHOS
                                       // list actions.
                                       + 23
                                       // The HUD's skip question and minigame help dialog and the pop-up switcher.
                                       + 3
                                       // The multi minigame.
                                       + 1
                                       // The mini zoom content, the zoom frame and content node, the template
                                       // descriptor, the zoom background and close button; the strategy-guide
                                       // pop-up, minigame and skip-intro switchers.
                                       + 9
                                       // The travel map's location base, macro-locations, sub-maps, switch
                                       // controller, test map generator, five map actions and the zoom ambient
                                       // sound.
                                       + 11
                                       // The hint system, the counter button and the compass; the two location
                                       // indicators and the widget hit-map generator.
                                       + 6
                                       // The interactive objects' hint hook, the skip-tutorial question, the
                                       // subtitle and the minigame description label; the tutorial arrow and
                                       // the gesture, location-switcher and start tutorials.
                                       + 8
                                       // The info and question dialogs, the show and hide dialog actions, the
                                       // named questions, notices and help dialogs, the in-game menu's action,
                                       // the profile check, the corrupted-profiles notice, the delete question
                                       // and the three profile notices.
                                       + 17
                                       // The page container, its page, page-number label and the page-action
                                       // base with its three actions; the diary's page-number label and page
                                       // generation area, the diary map marker and map button, and the
                                       // objective tutorial.
                                       + 12
                                       // The looped cut-scene invoker and the skip switch action; the chat, its
                                       // states and options, the chat panel, the invoke-chat action and the
                                       // state-reached condition; the walk graph, its nodes and connections, the
                                       // graph character, the seven graph actions and the in-node condition; the
                                       // scene scroller and its action.
                                       + 22
                                       // The book, its pages, page switchers, passive elements and hint hook, the
                                       // show-page action and the page-visible condition; the rope object and its
                                       // hint hook; the strategy guide, its chapters, pages, pop-up slots and
                                       // show-chapter action; the collectible item and group panels.
                                       + 16
                                       // The options dialog, the predefined difficulty button, the playing-mode,
                                       // collectible and difficulty level dialogs; the six classes of the
                                       // console-style user presentation.
                                       + 11;
// Basic (non-class) types the core registers.
inline constexpr int kCoreBasicTypeCount = 25;

using ZarnelTest::StartupLog;
using ZarnelTest::StartupResult;
using ZarnelTest::TempFolder;
using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

}  // namespace reftest
