#pragma once
// A map's zoom scene readied the way designers ready it in data, for tests
// that need a zoom open without testing the zoom itself: its display,
// background and cache nodes, and a "Zoom" template frame without
// scenarios (so a show or hide ends at once) with its descriptor under
// "Zoom Templates".
//
// The readied layout, made once per scene (what the scene already has is
// kept):
//   <scene>               "ZoomSceneMigratedFlag" set; hidden while no zoom
//                         is open; a scene without size gets the screen's
//     TemplateContainer   hidden, disabled, no input
//       Zoom_Template     a frame covering the scene, no scenarios
//         ZoomRoot        its "Zoom root node", covering the frame
//     Zoom Templates      the descriptors' group (template flag)
//       Zoom_Template_Descriptor  "Name" "Zoom", "Target" Zoom_Template
//     ZoomCacheRoot       "Zooms cache node", hidden
//     ZoomBackgroundGroup "Content Background Node", hidden
//     ZoomAnimGroup       "Content Display Node", hidden
// A content shown there is centred on the scene (the zoom scene's own
// placing).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {
class CZoomScene;
class CZoomTemplateDescriptor;
}  // namespace zk

namespace zktest {

// Readies the scene (once); answers its "Zoom" descriptor (empty when the
// scene is missing or the objects could not be made).
std::shared_ptr<zk::CZoomTemplateDescriptor> ReadyZoomScene(const std::shared_ptr<zk::CZoomScene>& scene);

// Readies the scene (once) and shows the content in it at once; a content
// without template takes the "Zoom" one. A visible content is hidden first.
void OpenZoomAtOnce(const std::shared_ptr<zk::CZoomScene>& scene, const zk::HierarchyObjectPtr& content);

// Closes the scene's open zoom through the zoom scene's own hide; with the
// readied template the hide ends at once. True when a zoom was open.
bool CloseZoomAtOnce(const std::shared_ptr<zk::CZoomScene>& scene);

}  // namespace zktest
