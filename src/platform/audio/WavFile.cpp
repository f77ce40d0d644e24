/*
 * Writes and reads sound files with one fixed 44-byte header. Open writes the header with a count
 * of zero to hold its place, Append adds samples behind it, and Flush rewrites it in place with
 * the count so far. Close flushes once more, and the destructor calls it. Read accepts only this
 * same layout.
 */
#include "platform/audio/WavFile.h"

#include <cstring>

namespace Engine {

namespace {

// Low byte first, as the format asks, whatever the machine's own byte order.
void Put32(std::ostream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ostream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

std::uint32_t Get32(const unsigned char* p) {
    // The top byte is widened first: 0x80 or more shifted by 24 would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Get16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::uint32_t kHeaderSize = 44;

}  // namespace

bool WavFile::Open(const std::filesystem::path& path, int sampleRate, std::string& error) {
    _out.open(path, std::ios::binary | std::ios::trunc);
    if (!_out) {
        error = path.string() + ": cannot create the sound file";
        return false;
    }
    _sampleRate = sampleRate;
    _count = 0;
    WriteHeader();
    return true;
}

WavFile::~WavFile() {
    Close();
}

void WavFile::WriteHeader() {
    const std::uint32_t bytes = _count * 2;
    _out.seekp(0);
    _out.write("RIFF", 4);
    // This size leaves out the first eight bytes of the file, so it is the other 36 of the header
    // plus the samples.
    Put32(_out, 36 + bytes);
    _out.write("WAVEfmt ", 8);
    Put32(_out, 16);
    Put16(_out, 1);  // PCM
    Put16(_out, 1);  // mono
    Put32(_out, static_cast<std::uint32_t>(_sampleRate));
    // Bytes a second: two for each sample, so 96000 at a rate of 48000.
    Put32(_out, static_cast<std::uint32_t>(_sampleRate) * 2);
    Put16(_out, 2);
    Put16(_out, 16);
    _out.write("data", 4);
    Put32(_out, bytes);
    // Back to the end, or the next Append would overwrite the first samples.
    _out.seekp(0, std::ios::end);
}

void WavFile::Append(const std::int16_t* samples, std::size_t count) {
    if (!_out.is_open())
        return;
    for (std::size_t i = 0; i < count; ++i) Put16(_out, static_cast<std::uint16_t>(samples[i]));
    _count += static_cast<std::uint32_t>(count);
}

void WavFile::Flush() {
    if (!_out.is_open())
        return;
    WriteHeader();
    _out.flush();
}

void WavFile::Close() {
    // Makes a second Close, such as the destructor's after an explicit one, do nothing.
    if (!_out.is_open())
        return;
    Flush();
    _out.close();
}

std::vector<std::int16_t> WavFile::Read(const std::filesystem::path& path, int& sampleRate,
                                        std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    const unsigned char* b = bytes.data();
    // The size is tested first, so the reads at fixed offsets stay inside the data. A file that
    // cannot be opened gives no bytes and fails here too.
    if (bytes.size() < kHeaderSize || std::memcmp(b, "RIFF", 4) != 0 ||
        std::memcmp(b + 8, "WAVEfmt ", 8) != 0 || Get16(b + 20) != 1 || Get16(b + 22) != 1 ||
        Get16(b + 34) != 16 || std::memcmp(b + 36, "data", 4) != 0) {
        error = path.string() + ": not a mono 16-bit PCM WAV file";
        return {};
    }
    sampleRate = static_cast<int>(Get32(b + 24));
    // The smaller of the stated and the actual size counts: a header that states 1000 bytes with
    // 700 present gives 350 samples.
    const std::size_t count = std::min<std::size_t>(Get32(b + 40), bytes.size() - kHeaderSize) / 2;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(Get16(b + kHeaderSize + 2 * i));
    return samples;
}

}  // namespace Engine
