#pragma once
// The scene object the scenario-element tests animate: a real 2D object
// ("Transformation.Position", "Width", "Color", ...) with reflected fields
// of the value kinds the 2D object lacks and a count of the "OnFinished"
// firings it hears; keys that note their change reports; and the helpers
// that build, save and load the tracks and elements around them.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace elementstest {

using namespace zk;

class CElementsProbe : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CElementsProbe)

public:
    CElementsProbe() = default;
    void HeardFinished() { ++m_Finished; }
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    vec3 m_Depth;           // "Depth"
    quaternion m_Turn;      // "Turn"
    std::string m_Caption;  // "Caption"
    int32_t m_Count = 0;    // "Count"
    bool m_Lit = false;     // "Lit"
    int m_Finished = 0;     // "OnFinished" firings heard
    int m_Changes = 0;      // property changes reported to the object
};

// Keys that note the fields whose changes they are told of.
class CCountingFloatKey : public CKeyFloat {
    ZK_RTTI_CLASS(CCountingFloatKey)

public:
    CCountingFloatKey() = default;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    std::vector<std::string> m_Changed;
};

class CCountingVec2Key : public CKeyVec2 {
    ZK_RTTI_CLASS(CCountingVec2Key)

public:
    CCountingVec2Key() = default;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    std::vector<std::string> m_Changed;
};

// A hierarchy of the test process with a probe "Target" under its root.
struct SElementsScene {
    explicit SElementsScene(bool toolHierarchy = false);
    ~SElementsScene();
    SElementsScene(const SElementsScene&) = delete;
    SElementsScene& operator=(const SElementsScene&) = delete;

    // A track under the root animating the target's property ("group.name"
    // or "name"); an empty property leaves "Property" unset.
    std::shared_ptr<CTrack> AddTrack(const std::string& name, const std::string& property);
    template <class T>
    std::shared_ptr<T> Add(const std::string& className, const std::string& name, const HierarchyObjectPtr& parent) {
        HierarchyObjectPtr object = hierarchy->CreateObject(className, name, parent);
        return object ? rtti_pointer_cast<T>(CHierarchyObject::From(object)->GetSelf()) : std::shared_ptr<T>();
    }
    void Step(float seconds) { hierarchy->UpdateHierarchy(hierarchy->GetRoot(), seconds); }
    // The probe's "OnFinished" ear on the action.
    void Listen(const std::shared_ptr<CAction>& action);
    std::shared_ptr<IProperty> TargetProperty(const std::string& name, const std::string& group = "");
    // Saves the whole hierarchy in the form ("map" or "twin") into the folder,
    // finalises it and loads the file into a new hierarchy.
    void SaveAndReload(const std::string& form, const ZarnelTest::TempFolder& folder);

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CElementsProbe> target;
};

// Sets a field of an object through its property, as an editor does.
std::shared_ptr<IProperty> FieldOf(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                                   const std::string& group = "");

}  // namespace elementstest
