#pragma once
// CBaseInteractiveObjectHintHook: the "__HintHook" child through which the
// hint system reaches an interactive object: its name and path, whether it
// takes a hint now, showing the object's hint, and solving it (the
// object's state validation, which skips and finishes it). A hook whose
// "Object" no longer resolves answers false or empty text.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CBaseInteractiveObject;

class CBaseInteractiveObjectHintHook : public CHintLogicObjectHook {
    ZK_RTTI_CLASS(CBaseInteractiveObjectHintHook)

public:
    CBaseInteractiveObjectHintHook() noexcept = default;

    std::string GetHookName() override;
    std::string GetHookPath() override;
    // Running, not finished, and able to take a hint.
    bool CheckUseHint() override;
    // The object's state validation; true when there is an object.
    bool ExecuteHint() override;
    // The object's own hint, when it can take one.
    bool ShowUseHint() override;

    void SetObject(const std::shared_ptr<CBaseInteractiveObject>& object);
    std::shared_ptr<CBaseInteractiveObject> GetObject() const;

    reference_ptr<CBaseInteractiveObject> m_Object;  // "Object"
};

}  // namespace zk
