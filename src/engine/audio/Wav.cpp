/*
 * Converts between WAV bytes and 16-bit samples. ReadWav walks the file's chunks in order, has
 * CheckFormat validate the format, and turns the first data chunk into samples through SampleAt. A
 * data chunk is accepted only after a format, since its layout depends on it. WriteWav goes the
 * other way and produces plain 16-bit PCM.
 */
#include "engine/audio/Wav.h"

#include <cstring>

namespace kerbside {
namespace {

constexpr int FormatPcm = 1;
constexpr int FormatFloat = 3;
constexpr int FormatExtensible = 0xFFFE;
constexpr int LowestRate = 1000;
constexpr int HighestRate = 192000;

/// Reads little-endian fields from the front of the bytes, and says so when they run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool Has(size_t count) const { return rest.size() >= count; }
    // Does not check the length: callers ask Has first, and `size` is at most 4. The bytes 44 AC
    // 00 00 give 0xAC44, or 44100.
    uint32_t Number(int size) {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(rest[i])) << (8 * i);
        rest.remove_prefix(size);
        return value;
    }
    std::string_view Take(size_t count) {
        // substr stops at the end, so a count that is too large yields fewer bytes rather than an
        // error.
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view rest;
};

struct Format {
    int code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Relies on CheckFormat having passed the format: `bits` is 8, 16, 24 or 32, and floats have 32.
// Wider integers keep their top two bytes.
int16_t SampleAt(const char* at, const Format& format) {
    const auto byte = [&](int i) { return static_cast<uint8_t>(at[i]); };
    switch (format.bits) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        case 8: return static_cast<int16_t>((byte(0) - 128) << 8);
        case 16: return static_cast<int16_t>(byte(0) | byte(1) << 8);
        case 24: return static_cast<int16_t>(byte(1) | byte(2) << 8);
        default: break;
    }
    if (format.code == FormatFloat) {
        float value;
        std::memcpy(&value, at, sizeof value);
        // Only NaN differs from itself. It would pass through the clamp, and converting it to an
        // integer is undefined.
        if (!(value == value)) value = 0;
        return static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * 32767);
    }
    return static_cast<int16_t>(byte(2) | byte(3) << 8);
}

Result<Format> CheckFormat(std::string_view chunk) {
    Reader reader(chunk);
    if (!reader.Has(16)) return Failure{"its format is cut short"};
    Format format;
    format.code = static_cast<int>(reader.Number(2));
    format.channels = static_cast<int>(reader.Number(2));
    format.sampleRate = static_cast<int>(reader.Number(4));
    reader.Take(4 + 2);  // bytes a second and block size follow from the rest
    format.bits = static_cast<int>(reader.Number(2));
    // An extensible format carries its real code after the extension's size, the valid bits and
    // the channel mask. If the extension is too short, the code stays 0xFFFE and is refused below.
    if (format.code == FormatExtensible && reader.Has(2 + 2 + 4 + 2)) {
        reader.Take(2 + 2 + 4);
        format.code = static_cast<int>(reader.Number(2));
    }
    // Only whole-byte sample sizes pass, so ReadWav can use bits / 8 as an exact, nonzero width.
    const bool pcm =
        format.code == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floats = format.code == FormatFloat && format.bits == 32;
    if (!pcm && !floats)
        return Failure{fmt::format("it holds format {} with {} bits, not PCM", format.code, format.bits)};
    if (format.channels != 1 && format.channels != 2)
        return Failure{fmt::format("it has {} channels", format.channels)};
    // A rate too large for int has turned negative by now and fails the lower bound.
    if (format.sampleRate < LowestRate || format.sampleRate > HighestRate) {
        return Failure{fmt::format("its rate of {} Hz is out of range", format.sampleRate)};
    }
    return format;
}

}  // namespace

Result<WavData> ReadWav(std::string_view bytes) {
    Reader reader(bytes);
    if (!reader.Has(12) || reader.Take(4) != "RIFF") return Failure{"it is no WAV file"};
    // The size that the RIFF header states is ignored; the bytes actually present set the bounds.
    reader.Number(4);
    if (reader.Take(4) != "WAVE") return Failure{"it is no WAV file"};

    std::optional<Format> format;
    while (reader.Has(8)) {
        const std::string_view id = reader.Take(4);
        const uint32_t size = reader.Number(4);
        // Must come before Take, which would quietly return a shortened chunk.
        if (!reader.Has(size)) return Failure{"it is cut off"};
        const std::string_view chunk = reader.Take(size);
        // Chunks are padded to an even length, and the pad byte is not part of `size`. It may be
        // absent at the end of the file.
        if (size % 2 == 1 && reader.Has(1)) reader.Take(1);
        if (id == "fmt ") {
            Result<Format> checked = CheckFormat(chunk);
            if (!checked) return Failure{checked.Error()};
            format = *checked;
        } else if (id == "data") {
            if (!format) return Failure{"its samples come before their format"};
            const size_t frameBytes = static_cast<size_t>(format->channels) * (format->bits / 8);
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
            // frame, give 2 frames.
            const size_t frames = chunk.size() / frameBytes;
            // Checked before the samples are allocated.
            if (frames > static_cast<size_t>(WavData::MostFrames)) return Failure{"it is too long"};
            WavData data{format->sampleRate, format->channels, {}};
            data.samples.resize(frames * format->channels);
            for (size_t i = 0; i < data.samples.size(); ++i) {
                data.samples[i] = SampleAt(chunk.data() + i * (format->bits / 8), *format);
            }
            // Whatever follows the first data chunk is not read.
            return data;
        }
    }
    return Failure{"it is cut off before its samples"};
}

std::string WriteWav(const WavData& data) {
    std::string bytes;
    const auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<uint32_t>(data.samples.size() * 2);
    bytes += "RIFF";
    // Counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
    // chunk's header, then the samples. For 1000 stereo frames that is 36 + 4000 = 4036.
    number(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    number(16, 4);
    number(FormatPcm, 2);
    number(data.channels, 2);
    number(data.sampleRate, 4);
    // Bytes a second, at two bytes a sample: 48000 Hz stereo gives 192000. The next field is the
    // size of one frame.
    number(data.sampleRate * data.channels * 2, 4);
    number(data.channels * 2, 2);
    number(16, 2);
    bytes += "data";
    number(dataBytes, 4);
    // Negative samples go out in two's complement, low byte first: -2 becomes FE FF. The data's
    // length is always even, so no pad byte is needed.
    for (const int16_t sample : data.samples) number(static_cast<uint16_t>(sample), 2);
    return bytes;
}

}  // namespace kerbside
