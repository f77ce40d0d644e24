#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {

// A mono 16-bit PCM WAV file written as samples arrive: the headless sink of the mixer. The
// header's sizes are written at every Flush and at the end, so a run stopped midway leaves a
// file that reads up to its last flush.
class WavFile {
public:
    // False with a message naming the file when it cannot be created.
    bool Open(const std::filesystem::path& path, int sampleRate, std::string& error);
    void Append(const std::int16_t* samples, std::size_t count);
    void Flush();
    void Close();
    ~WavFile();

    // The samples of a mono 16-bit file; empty with a message when it is not one.
    static std::vector<std::int16_t> Read(const std::filesystem::path& path, int& sampleRate,
                                          std::string& error);

private:
    void WriteHeader();

    std::ofstream _out;
    int _sampleRate = 0;
    std::uint32_t _count = 0;
};

}  // namespace Engine
