#pragma once
// Firing an object's event together with the values that travel with it
// ("OnSimpleTouchStart" and its gesture, "OnUpdated" and its time step): the
// typed form of CRttiClass::FireTrigger, which fires events without values.
//
//     FireTriggerWith<void (*)(SGestureEventInfo*)>(object, "OnSimpleTouchStart", &gesture);
//
// The signature is named at the call, so values can only be passed as the
// event declares them: methods read each value through its declared type.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>
#include <utility>

namespace zk {

template <class Sig>
struct TriggerFire;

template <class... A>
struct TriggerFire<void (*)(A...)> {
    // The result of the trigger's Fire; 3 when the object has no instance of
    // the event (nothing was ever connected to it) or the event's signature
    // is another (logged).
    static int32_t Fire(CRttiClass& object, const std::string& name, A... values) {
        // Held for the whole firing: a handler may remove the trigger from
        // its object.
        const std::shared_ptr<CTrigger> trigger = object.FindTrigger(name);
        if (!trigger) return kTriggerNotFound;
        if (trigger->GetFunctionType() != GetSignatureOf<void (*)(A...)>()) {
            LogError("Core/Source/RTTI/TriggerFire", __LINE__, __PRETTY_FUNCTION__, 0,
                     "Trigger %s of %s is declared with other values", name.c_str(), object.GetName().c_str());
            return kTriggerNotFound;
        }
        SEventCallInfo info{object.GetSelf()};
        void* table[sizeof...(A) + 1] = {&info, const_cast<void*>(static_cast<const void*>(&values))...};
        return trigger->Fire(sizeof...(A) + 1, table);
    }
};

template <class Sig, class... V>
int32_t FireTriggerWith(CRttiClass& object, const std::string& name, V&&... values) {
    return TriggerFire<Sig>::Fire(object, name, std::forward<V>(values)...);
}

}  // namespace zk
