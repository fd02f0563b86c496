#pragma once
// Classes: CBuildSettings, CBuildSettings_Root, CBuildSettings_BuildDefinitions, CBuildSettings_ResSetDefinitions,
//    CBuildSettings_ResSetGroup, CBuildSettings_ResourcesLocation, CBuildSettings_Deployment
// The build settings tree: reflected objects that describe how the project
// is prepared for its targets (builds, groups of resource sets per platform,
// resource sets per device type) and what the running game picks at start.
// This file holds the common base and the plain container classes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// (class name, editor label) of a child the editor may create.
using PossibleChildren = std::vector<std::pair<std::string, std::string>>;

// Attribute flags the build settings give their fields.
enum EBuildSettingsFieldFlags : uint32_t {
    kBuildFieldInternal = 0x1,  // filled by the build tools
    kBuildFieldFilePath = 0x4,  // text edited as a file path (with a filter)
    kBuildFieldEdited = 0x20,
    kBuildFieldChoice = 0x40,     // value chosen from an editor-supplied list
    kBuildFieldButton = 0x80000,  // no value; pressing it reports the field as changed
};

class CBuildSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CBuildSettings)

public:
    CBuildSettings() noexcept = default;

    // Runs of underscores in the requested name shrink to one.
    bool Rename(const std::string& name) override;

    virtual void GetPossibleChildren(PossibleChildren& children);
    virtual bool GetEditorFlag1() const { return false; }
    virtual bool GetEditorFlag2() const { return false; }
    virtual bool GetEditorFlag3() const { return false; }
    // The default settings of the object's kind; never run by construction.
    virtual void SetDefaults() {}

    // Editor state of a property (by full name): inactive properties are
    // shown but not editable. Every property starts active.
    void SetPropertyActive(const std::string& fullName, bool active);
    bool IsPropertyActive(const std::string& fullName) const;

protected:
    // Writes through the property of that name and group, so a changed value
    // reaches OnPropertyChange and an equal value does nothing.
    bool WriteInt(const char* group, const char* name, int32_t value);
    bool WriteBool(const char* group, const char* name, bool value);
    // Runs OnPropertyChange for every field of the class that holds a value,
    // in the class's field order.
    void FireAllPropertyChanges();

private:
    std::set<std::string> m_InactiveProperties;
};

class CBuildSettings_Root : public CHierarchyRoot {
    ZK_RTTI_CLASS(CBuildSettings_Root)
public:
    CBuildSettings_Root() noexcept = default;
};

class CBuildSettings_BuildDefinitions : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_BuildDefinitions)
public:
    CBuildSettings_BuildDefinitions() noexcept;
    void GetPossibleChildren(PossibleChildren& children) override;
    const std::vector<std::string>& GetMultivalueGroups() const { return m_MultivalueGroups; }

    std::vector<std::string> m_MultivalueGroups;
};

class CBuildSettings_ResSetDefinitions : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_ResSetDefinitions)
public:
    CBuildSettings_ResSetDefinitions() noexcept = default;
    void GetPossibleChildren(PossibleChildren& children) override;
};

class CBuildSettings_ResSetGroup : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_ResSetGroup)
public:
    CBuildSettings_ResSetGroup() noexcept = default;
    void GetPossibleChildren(PossibleChildren& children) override;
    bool GetEditorFlag1() const override { return true; }
    bool GetEditorFlag2() const override { return true; }
    bool GetEditorFlag3() const override { return true; }

    int32_t GetTargetPlatform() const { return m_TargetPlatform; }
    void SetTargetPlatform(int32_t platform) { m_TargetPlatform = platform; }

    int32_t m_TargetPlatform = 0;
};

class CBuildSettings_ResourcesLocation : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_ResourcesLocation)
public:
    CBuildSettings_ResourcesLocation() noexcept = default;

    std::string m_Path;
};

class CBuildSettings_Deployment : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_Deployment)
public:
    CBuildSettings_Deployment() noexcept = default;

    std::vector<std::string> m_FilesToCopy;
    std::string m_NantFile;
    std::vector<std::string> m_NantTargets;
};

}  // namespace zk
