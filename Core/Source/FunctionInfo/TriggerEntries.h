#pragma once
// One trigger entry of an object's stream-form record: the trigger's name as
// a length-prefixed string, then the trigger's typed stream record. Object
// loaders read every entry with these, current and legacy records alike.

#include <cstdint>

namespace zk {

class CRttiClass;
class CTrigger;
struct SLoadContext;
class IStreamReader;
class IStreamWriter;

// Writes the entry; returns the bytes written.
uint32_t SaveTriggerEntry(CTrigger& trigger, IStreamWriter& writer);
// Reads the entry into the object's trigger of that name (created when
// needed). A trigger the class no longer has is reported and skipped. Every
// byte read is added to byteCount; false when the entry could not be read
// whole (the caller stops reading entries) or its record was refused.
bool LoadTriggerEntry(CRttiClass& object, IStreamReader& reader, const SLoadContext* context, uint32_t& byteCount);

}  // namespace zk
