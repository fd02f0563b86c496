#pragma once
// Curves kept in named packs. Packs come from ".curves" files ("engine.curves"
// and those the option "CurvePacks" names) and are written back by editing
// tools. One manager lives per process while somebody holds it.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/Services/HandedServices.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class ICurveManager {
public:
    virtual ~ICurveManager() = default;
    // A new curve appended to the pack (the pack is appended first when
    // missing); empty, and an empty entry appended, for a type other than 1.
    virtual std::shared_ptr<ICurve> CreateCurve(const std::string& packName, const std::string& curveName,
                                                int type) = 0;
    virtual void Load() = 0;
    virtual bool ForceSave(const std::string& packName) = 0;
    // Packs written, in order; answers the number of packs.
    virtual int SaveAll() = 0;
    // Counting through the packs in order; empty (logged) out of range.
    virtual std::shared_ptr<ICurve> GetCurve(int index) = 0;
    // The first curve of that name ignoring ASCII case; empty (logged) when none.
    virtual std::shared_ptr<ICurve> GetCurve(const std::string& name) = 0;
    virtual int GetCurveCount() = 0;
    // One record: type, size, body. Empty for another type (skipped by its
    // size) and for a damaged record (logged).
    virtual std::shared_ptr<ICurve> CreateCurveFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                          const std::string& packName) = 0;
    virtual void DeleteCurve(const std::string& name) = 0;
};

class CCurveManager : public ICurveManager {
public:
    struct SPack {
        std::string name;
        std::vector<std::shared_ptr<ICurve>> curves;
    };

    // The living manager, or a new empty one that becomes the living one.
    static std::shared_ptr<CCurveManager> GetInstance();
    // The option store and file system the curve packs are read from and
    // saved to, as the engine root hands them in at start-up.
    void UseServices(const SHandedServices& services) { m_Services = services; }
    // An unattached curve (type 1 only, else empty).
    static std::shared_ptr<ICurve> CreateCurveOfType(const std::string& packName, const std::string& curveName,
                                                     int type);
    // A curve embedded in an object's own data, read through the root's
    // manager with an empty pack name and kept in no pack.
    static std::shared_ptr<ICurve> LoadCurve(const std::shared_ptr<IStreamReader>& reader);

    CCurveManager() = default;
    ~CCurveManager() override = default;
    CCurveManager(const CCurveManager&) = delete;
    CCurveManager& operator=(const CCurveManager&) = delete;

    std::shared_ptr<ICurve> CreateCurve(const std::string& packName, const std::string& curveName, int type) override;
    void Load() override;
    bool ForceSave(const std::string& packName) override;
    int SaveAll() override;
    std::shared_ptr<ICurve> GetCurve(int index) override;
    std::shared_ptr<ICurve> GetCurve(const std::string& name) override;
    int GetCurveCount() override;
    std::shared_ptr<ICurve> CreateCurveFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                  const std::string& packName) override;
    void DeleteCurve(const std::string& name) override;

    // Reads the pack file through the file system into the pack named after
    // the file name lower-cased.
    void LoadPack(const std::string& fileName);
    // The same from an open reader; fileName names the pack and the messages.
    void LoadPackFromReader(const std::string& fileName, const std::shared_ptr<IStreamReader>& reader);
    // The pack of exactly that name, appended when missing.
    SPack& FindOrAddPack(const std::string& name);
    const std::vector<SPack>& GetPacks() const { return m_Packs; }

    // The ".curves" file names in the option text, in order.
    static std::vector<std::string> FindPackNames(const std::string& text);

private:
    SHandedServices m_Services;
    std::vector<SPack> m_Packs;
};

}  // namespace zk
