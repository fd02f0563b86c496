#pragma once
// Trigger definitions: the named events a class declares ("OnClick"), each
// with a signature. Objects get trigger instances of a definition when
// something connects to them. The typed half is in TriggerImpl.h.

#include "Core/Source/RTTI/FunctionType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CClassTypeInfo;
class CTrigger;
class Sha1;

class ITriggerDef {
public:
    virtual ~ITriggerDef() = default;
    virtual const std::string& GetName() const = 0;
    virtual std::shared_ptr<CFunctionType> GetFunctionType() const = 0;
};

class CTriggerDef : public ITriggerDef {
public:
    ~CTriggerDef() override;
    CTriggerDef(const CTriggerDef&) = delete;
    CTriggerDef& operator=(const CTriggerDef&) = delete;

    const std::string& GetName() const override { return m_Name; }
    std::shared_ptr<CFunctionType> GetFunctionType() const override { return m_Signature; }
    virtual std::shared_ptr<CClassTypeInfo> GetOwnerClass() const { return m_Owner.lock(); }
    // An empty trigger of this definition's signature.
    virtual std::shared_ptr<CTrigger> CreateTrigger() const;
    // Takes the signature; false (logged) when there is none.
    virtual bool InitType();
    virtual void AddToDigest(Sha1& digest) const;

    CClassTypeInfo* GetOwnerClassRaw() const { return m_OwnerRaw; }
    uint32_t GetSerial() const { return m_Serial; }
    // The last serial handed out; chunk-stream savers size their tables by it.
    static uint32_t GetSerialCounter();
    std::shared_ptr<CTriggerDef> GetSelf() const { return m_Self.lock(); }

protected:
    explicit CTriggerDef(const char* name);
    void SetSelf(const std::shared_ptr<CTriggerDef>& self) { m_Self = self; }
    // InitType's check of the signature just taken; function names the
    // instance in the log line.
    bool CheckSignature(const char* function) const;

    std::weak_ptr<CTriggerDef> m_Self;
    std::shared_ptr<CFunctionType> m_Signature;
    std::weak_ptr<CClassTypeInfo> m_Owner;
    CClassTypeInfo* m_OwnerRaw = nullptr;
    std::string m_Name;
    uint32_t m_Serial;

private:
    friend class CClassTypeInfo;
};

using TriggerDefPtr = std::shared_ptr<CTriggerDef>;

}  // namespace zk
