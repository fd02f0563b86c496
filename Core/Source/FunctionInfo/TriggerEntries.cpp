#include "Core/Source/FunctionInfo/TriggerEntries.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Trigger.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

uint32_t SaveTriggerEntry(CTrigger& trigger, IStreamWriter& writer) {
    uint32_t written = writer.Write(trigger.GetName());
    uint32_t record = 0;
    trigger.Save(writer, record);
    return written + record;
}

bool LoadTriggerEntry(CRttiClass& object, IStreamReader& reader, const SLoadContext* context, uint32_t& byteCount) {
    std::string name;
    const uint32_t nameBytes = reader.Read(name);
    byteCount += nameBytes;
    if (nameBytes < sizeof(uint32_t)) return false;
    uint32_t recordBytes = 0;
    bool result;
    if (const std::shared_ptr<CTrigger> trigger = object.GetOrCreateTrigger(name)) {
        result = trigger->Load(reader, context, recordBytes);
    } else {
        LogWarning("Core/Source/FunctionInfo/TriggerEntries", __LINE__, "zk::CRttiClass::LoadLegacy", 0,
                   "Trigger %s::%s not found during load", object.GetClassName().c_str(), name.c_str());
        result = CTrigger::SkipRecord(reader, recordBytes);
    }
    byteCount += recordBytes;
    return result;
}

}  // namespace zk
