#pragma once
// A map's zoom scene readied the way designers ready it in data, for tests
// that need a zoom open without testing the zoom itself: its display,
// background and cache nodes, and a "Zoom" template frame without
// scenarios (so a show or hide ends at once) with its descriptor under
// "Zoom Templates".

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {
class CZoomScene;
}  // namespace zk

namespace zktest {

// Readies the scene (once) and shows the content in it at once; a content
// without template takes the "Zoom" one. A visible content is hidden first.
void OpenZoomAtOnce(const std::shared_ptr<zk::CZoomScene>& scene, const zk::HierarchyObjectPtr& content);

}  // namespace zktest
