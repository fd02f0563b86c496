#pragma once
// Stored callables (function objects): a small value naming one reflected
// method of one target object by the target's identity and the method's
// definition. It can be copied (copies share one caller), called later,
// saved and loaded. The typed classes are in Include/RTTI/FunctionObject.h;
// everything that does not depend on the signature is here, compiled once.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/FunctionInfo/Caller.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

struct SLoadContext;
class IStreamReader;
class IStreamWriter;
class IXMLNode;

class IFunctionBase {
public:
    virtual ~IFunctionBase() = default;
    virtual bool IsValid() const = 0;
    virtual const std::string& GetFunctionName() const = 0;
    virtual MORL_GUID GetTargetGuid() const = 0;
    virtual void Reset() = 0;
    virtual std::shared_ptr<CFunctionType> GetFunctionType() const = 0;
};

class FunctionBase : public IFunctionBase {
public:
    // Record type and version of the typed stream form.
    static constexpr uint8_t kRecordType = 5;
    static constexpr uint8_t kRecordVersion = 2;
    static constexpr uint32_t kHeaderSize = 6;

    FunctionBase();
    FunctionBase(const FunctionBase& other);
    FunctionBase& operator=(const FunctionBase& other);
    ~FunctionBase() override;

    bool IsValid() const override;
    const std::string& GetFunctionName() const override;
    MORL_GUID GetTargetGuid() const override;
    void Reset() override;

    // any: whatever its state; otherwise only a bound caller (else null).
    CallerBase* GetCaller(bool any) const;
    // The caller whatever its state (never null but while being destroyed).
    CallerBase* GetCallerRaw() const { return m_Caller; }
    void Invoke(uint32_t count, void* const* table) {
        // On the holding thread a remembered target is called here; nothing
        // of the caller is read once the method runs, so a call that resets
        // this callable needs no reference to it.
        if (m_Caller && IsCallHoldThread()) {
            CCallHoldScope scope;
            bool called = false;
            if (m_Caller->CallHeld(count, table, called)) return;
        }
        InvokeThroughCaller(count, table);
    }
    // The call through the caller's own look-up.
    void InvokeThroughCaller(uint32_t count, void* const* table);
    // Calls when bound and the target is live now; true when called.
    bool InvokeIfValid(uint32_t count, void* const* table);
    // Accepts a caller whose method this signature can call (a null caller
    // stands for an unbound one); refused callers leave everything as it was
    // and stay owned by the one who made them.
    bool SetCaller(CallerBase* caller);
    // Lets go of the caller; until Reset or SetCaller the callable has none
    // and does nothing.
    void ReleaseCaller();
    std::shared_ptr<CFunctionDef> GetFunctionDef() const;

    // Typed stream record; returns the bytes written.
    uint32_t SaveToStream(IStreamWriter& writer) const;
    // Returns the bytes consumed; 0 when the record is corrupt (cut short or
    // a size below its header), and the caller stops reading records.
    // Whatever does not resolve leaves the callable unbound.
    uint32_t LoadFromStream(IStreamReader& reader, const SLoadContext* context);
    void SaveToXml(IXMLNode& element) const;
    void LoadFromXml(const IXMLNode& element, const SLoadContext* context);

private:
    // After a load that bound nothing: keep the stored connection to write
    // it back (see UnresolvedCaller).
    void KeepUnresolved(const MORL_GUID& target, std::string identity, std::string className, bool legacy);

    CallerBase* m_Caller;
};

// The old text identity of a function: "R Class::Name(A,B,)". False when it
// does not give a signature.
bool ParseFunctionId(const std::string& text, std::shared_ptr<CFunctionType>& signature, std::string& className,
                     std::string& functionName);
// One type of such an identity; the rest of the text, or null.
const char* ParseTypeDesc(const char* text, STypeDescriptor& out);

}  // namespace zk
