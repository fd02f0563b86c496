#pragma once
// The renderer's own thin layer over the engine's files (the file source the
// engine root hands over at creation): textures, fonts and movies are opened
// by name as CGfxStream, read straight from the engine's stream or copied
// whole into memory first so that decoders can work on one block and seek
// freely.

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IStream;
class IStreamReader;

class CGfxStream {
public:
    // Opens the file by name through the file source of the current
    // CGfxFileSystem; stays closed without one or when the file cannot be
    // opened.
    CGfxStream(const std::string& name, bool loadIntoMemory);
    // Wraps a reader the caller already opened.
    CGfxStream(const std::shared_ptr<IStreamReader>& reader, bool loadIntoMemory);

    bool IsOpen() const { return m_Stream != nullptr; }
    // Bytes actually read; fewer at the end.
    uint32_t Read(void* buffer, uint32_t bytes);
    // Absolute position from the start.
    bool Seek(uint32_t position);
    uint32_t Tell() const;
    uint32_t GetSize() const;
    // The memory copy's bytes, or null when the file was not loaded into
    // memory.
    const uint8_t* GetData() const;
    // The whole file from its start; false when the stream is closed or
    // gives fewer bytes than its size.
    bool ReadAll(std::vector<uint8_t>& bytes);

private:
    void Attach(bool loadIntoMemory);

    std::shared_ptr<IStreamReader> m_Reader;
    std::shared_ptr<IStream> m_Stream;
    std::shared_ptr<IStream> m_Memory;
};

class CGfxFileSystem {
public:
    // The facade hands in the engine's file source; without one nothing
    // opens. The limits bound what the files read through this layer may
    // make the renderer allocate.
    explicit CGfxFileSystem(std::shared_ptr<IGfxFileSource> source = nullptr,
                            const SGfxInputLimits& limits = SGfxInputLimits());
    ~CGfxFileSystem();
    CGfxFileSystem(const CGfxFileSystem&) = delete;
    CGfxFileSystem& operator=(const CGfxFileSystem&) = delete;

    static void SetInstance(const std::shared_ptr<CGfxFileSystem>& instance);
    static std::shared_ptr<CGfxFileSystem> GetInstance();
    // The file source of the current instance, or null.
    static IGfxFileSource* GetFileSource();
    // The limits of the current instance; the defaults without one.
    static SGfxInputLimits GetLimits();
    void SetLimits(const SGfxInputLimits& limits) { m_Limits = limits; }

    // The open stream, or empty after logging "Error opening stream %s".
    std::shared_ptr<CGfxStream> Open(const std::string& name, bool loadIntoMemory);
    // True without a file source; else the source's answer.
    bool FileExists(const std::string& name);

    // Streams opened by name through this layer so far.
    uint32_t GetOpenCount() const { return m_OpenCount; }

private:
    friend class CGfxStream;
    std::shared_ptr<IGfxFileSource> m_Source;
    SGfxInputLimits m_Limits;
    uint32_t m_OpenCount = 0;
};

}  // namespace zk
