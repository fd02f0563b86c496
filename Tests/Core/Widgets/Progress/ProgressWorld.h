#pragma once
// Classes: CPWRecordAction
// The progress tests' world: a temporary game folder with real PNG textures
// (the bar's three default images among them) mounted as the engine's data,
// the null renderer reading them, and maps built in code, written by the
// engine's writer (map file and binary twin) and loaded back through the
// file system. A recording action under a widget's "OnDone" notes each run.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace progresstest {

using namespace zk;

// The names of the recording actions that ran, in order.
std::vector<std::string>& PWJournal();

class CPWRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CPWRecordAction)

protected:
    bool DoFireAction() override;
};

inline constexpr const char* kPWBackgroundPng = "progress_background.png";  // 40 x 10
inline constexpr const char* kPWBarPng = "progress_bar.png";                // 40 x 10
inline constexpr const char* kPWForegroundPng = "progress_foreground.png";  // 40 x 10
inline constexpr const char* kPWPiePng = "art/pie.png";                     // 32 x 32

using PWFields = std::vector<std::pair<std::string, std::string>>;

// Sets a field from its text form, as a map file does, and tells the object.
void PWSetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// A reference field naming the target.
void PWLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target);

class ProgressWorld : public ::testing::Test {
protected:
    ProgressWorld();
    ~ProgressWorld() override;

    std::shared_ptr<CHierarchy> NewMap(const std::string& name);
    // An object of the class under the root, placed and sized, with the
    // fields set from text.
    HierarchyObjectPtr Add(CHierarchy& map, const std::string& className, const std::string& name, const vec2& at,
                           float width, float height, const PWFields& fields = {});
    // Writes the map (file and binary twin), loads the twin into a new
    // hierarchy, loads its resources, enters it and updates it once.
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file);
    // A map holding one widget of the class "Widget" (100 x 50 at (10, 20))
    // with the fields and a recording "OnDone_1" action; written, loaded and
    // entered. The journal starts empty.
    template <class T>
    std::shared_ptr<T> LoadOne(const std::string& className, const PWFields& fields) {
        std::shared_ptr<CHierarchy> built = NewMap("One");
        HierarchyObjectPtr widget = Add(*built, className, "Widget", {10, 20}, 100, 50, fields);
        built->CreateObject("CPWRecordAction", "OnDone_1", widget);
        map = WriteAndLoad(built, "one.morlmap");
        PWJournal().clear();
        return Find<T>(map, "Widget");
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& in, const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        if (in) in->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* held = CHierarchyObject::From(object))
                if (held->GetName() == name) return rtti_pointer_cast<T>(held->GetSelf());
        return nullptr;
    }
    static size_t DoneRuns();

    ZarnelTest::NullRendererGameFolder ground{"zarnel-progress", 1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> maps;
    std::shared_ptr<CHierarchy> map;
};

}  // namespace progresstest
