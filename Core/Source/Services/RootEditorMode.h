#pragma once
// The engine root's editor role: the editors listening to it (adding one
// marks the engine as running in an editor), the muting of object
// notifications, and the object-creation flag.

#include <memory>

namespace zk {

class CEditorModeDispatcher;
class IEditorModeListner;

class IRootEditorMode {
public:
    virtual ~IRootEditorMode() = default;
    virtual void AddEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) = 0;
    virtual void RemoveEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) = 0;
    virtual void SetEditorModeMuted(bool muted) = 0;
    virtual bool IsEditorModeMuted() = 0;
    virtual CEditorModeDispatcher* GetEditorModeDispatcher() = 0;
    virtual bool IsRunningInEditor() = 0;
    // An engine-wide flag raised around code that makes objects at run time
    // on an editor's request (an editor-triggered rebuild of generated
    // children); the root only keeps it. Lowered at start-up.
    virtual void SetObjectCreationFlag(bool raised) = 0;
    virtual bool GetObjectCreationFlag() = 0;
};

}  // namespace zk
