#pragma once
// A shared handle to a hit mask with the queries its users make (point test,
// size, the n-th set pixel), and the process-wide cache of masks by file
// name: a file is read once per run however many objects use it. Main
// thread only.

#include <map>
#include <memory>
#include <string>

namespace zk {

class CHitmapImage;
class IStreamReader;

class CHitMap {
public:
    using Cache = std::map<std::string, std::shared_ptr<CHitMap>>;

    explicit CHitMap(const std::shared_ptr<IStreamReader>& reader);
    explicit CHitMap(std::shared_ptr<CHitmapImage> image);
    ~CHitMap();

    // The cached mask of a file, read through the engine's file system on the
    // first request; empty (and nothing cached, so a later request tries
    // again) when the file is missing or not a valid mask.
    static std::shared_ptr<CHitMap> GetOrCreate(const std::string& name);
    // Created empty on the first call.
    static Cache& GetCache();
    // Drops every entry and the cache itself (the engine's shut-down).
    static void ClearCache();

    // u and v across the width and height, in [0, 1] (values outside are
    // taken as the nearest edge); u = 1 is the last column.
    bool TestPoint(float u, float v) const;
    int GetWidth() const;
    int GetHeight() const;
    int GetSetPixelCount() const;
    // The index-th set pixel: rows top down, and within each 32-pixel word
    // counted from the word's right-hand end.
    bool GetSetPixel(unsigned index, int& x, int& y) const;

    const std::shared_ptr<CHitmapImage>& GetImage() const { return m_Image; }

private:
    std::shared_ptr<CHitmapImage> m_Image;
};

}  // namespace zk
