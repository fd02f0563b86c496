#pragma once
// A small scene for the input tests, written to a map file in a temporary
// folder and loaded back: three widgets side by side under the root and a
// dialog-class widget, each 100 x 100.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/CoreTestSupport.h"

#include <memory>
#include <string>

namespace inputtest {

class LoadedScene {
public:
    LoadedScene();
    ~LoadedScene();
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) const;

    reftest::TempFolder folder;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    bool loaded = false;
};

}  // namespace inputtest
