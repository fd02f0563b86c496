#pragma once
// An emitter of a particle effect hierarchy. Emitters drive none of their
// values by curves: the curve operations answer nothing and take nothing,
// so effect files stay readable whatever they hold for an emitter.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CEmitter2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CEmitter2D)
public:
    CEmitter2D() = default;

    virtual int GetCurveParamCount() const { return 0; }
    virtual std::string GetCurveParamName(int index) const;
    virtual std::vector<std::shared_ptr<ICurve>> GetCurves(const std::string& name) const;
    virtual void SetCurves(const std::string& name, const std::vector<std::shared_ptr<ICurve>>& curves);
    virtual void CreateMissingCurves() {}

    const std::string& GetTexture() const { return m_Texture; }

private:
    std::string m_Texture;
};

}  // namespace zk
