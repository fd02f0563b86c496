#pragma once
// An editor attached for the length of one test: records the notifications
// and object events the engine sends to editors.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <memory>
#include <string>
#include <vector>

namespace scenetest {

class EditorRecorder : public zk::IEditorModeListner {
public:
    struct Notification {
        int32_t severity;
        std::string title;
        std::string text;
    };

    void ShowMessage(int32_t severity, const std::string& title, const std::string& text) override {
        notifications.push_back({severity, title, text});
    }
    void OnObjectAdded(const zk::HierarchyObjectPtr& object) override {
        events.push_back("created " + object->GetName());
    }
    void OnObjectRemoved(const zk::HierarchyObjectPtr& object) override {
        events.push_back("destroying " + object->GetName());
    }
    void OnParentChanged(const zk::HierarchyObjectPtr& object, const zk::HierarchyObjectPtr& parent,
                         const std::shared_ptr<zk::CHierarchy>&) override {
        events.push_back("parent " + object->GetName() + " " + (parent ? parent->GetName() : "-"));
    }
    void OnPropertyChanged(const zk::HierarchyObjectPtr& object, const std::shared_ptr<zk::IProperty>&) override {
        events.push_back("property " + object->GetName());
    }
    void OnObjectMovedUp(const zk::HierarchyObjectPtr& object) override { events.push_back("up " + object->GetName()); }
    void OnObjectMovedDown(const zk::HierarchyObjectPtr& object) override {
        events.push_back("down " + object->GetName());
    }
    void OnObjectRenamed(const zk::HierarchyObjectPtr& object) override {
        events.push_back("renamed " + object->GetName());
    }

    std::vector<Notification> notifications;
    std::vector<std::string> events;
};

class ScopedEditor {
public:
    ScopedEditor() : m_Recorder(std::make_shared<EditorRecorder>()) {
        zk::CMorl::Instance()->AddEditorModeListener(m_Recorder);
    }
    ~ScopedEditor() { zk::CMorl::Instance()->RemoveEditorModeListener(m_Recorder); }
    EditorRecorder* operator->() { return m_Recorder.get(); }

private:
    std::shared_ptr<EditorRecorder> m_Recorder;
};

}  // namespace scenetest
