/*
 * Decodes Ogg Vorbis held in memory into the same WavData that the WAV reader returns. ReadVorbis
 * first checks that the last page is complete, then has stb_vorbis decode piece by piece until no
 * frames come back. Failures are returned as text, and the decoder is closed on every way out.
 */
#include "engine/audio/Vorbis.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace kerbside {
namespace {

constexpr std::string_view OggMagic = "OggS";
constexpr int FramesPerRead = 4096;

struct Closer {
    void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};

/// A stream that was cut off does not end on a whole page marked as its last.
bool EndsWhole(std::string_view bytes) {
    constexpr size_t HeaderBytes = 27, FlagsAt = 5, SegmentsAt = 26;
    constexpr uint8_t LastPage = 0x04;
    // Only the last page is examined. Its header ends in a count of segments, followed by a table
    // with one length byte for each.
    const size_t start = bytes.rfind(OggMagic);
    if (start == std::string_view::npos || bytes.size() - start < HeaderBytes) return false;
    const std::string_view page = bytes.substr(start);
    const auto segments = static_cast<uint8_t>(page[SegmentsAt]);
    if (page.size() < HeaderBytes + segments) return false;
    size_t body = 0;
    // The lengths add up to the page's body: two segments of 255 and 40 bytes make 295, so the
    // page must be 27 + 2 + 295 = 324 bytes long. The cast matters where char is signed, as 255
    // would otherwise count as -1.
    for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(page[HeaderBytes + i]);
    return page.size() == HeaderBytes + segments + body && (static_cast<uint8_t>(page[FlagsAt]) & LastPage);
}

}  // namespace

// This tells only the container: Ogg data with another codec passes here too, and opening it is
// what fails.
bool LooksLikeOgg(std::string_view bytes) { return bytes.starts_with(OggMagic); }

Result<WavData> ReadVorbis(std::string_view bytes, int64_t expectedFrames) {
    if (!EndsWhole(bytes)) return Failure{"the Ogg Vorbis stream is cut off"};
    int error = 0;
    const std::unique_ptr<stb_vorbis, Closer> stream(stb_vorbis_open_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &error, nullptr));
    if (!stream) return Failure{"the Ogg Vorbis stream cannot be opened"};
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    if (info.channels < 1 || info.channels > 2) return Failure{"an Ogg Vorbis stream has one or two channels"};
    WavData data{.sampleRate = static_cast<int>(info.sample_rate), .channels = info.channels};
    // Read a piece at a time: the length that the stream's last page claims is not to be trusted.
    data.samples.reserve(static_cast<size_t>(std::clamp<int64_t>(expectedFrames, 0, WavData::MostFrames)) *
                         info.channels);
    // Sized in samples, while the decoder returns frames: a full stereo read gives 4096 frames in
    // 8192 shorts, hence the factor at the insert.
    std::vector<short> piece(static_cast<size_t>(FramesPerRead) * info.channels);
    int64_t frames = 0;
    for (;;) {
        const int read = stb_vorbis_get_samples_short_interleaved(stream.get(), info.channels, piece.data(),
                                                                  static_cast<int>(piece.size()));
        if (read <= 0) break;
        frames += read;
        // Tested before the piece is added, so the samples never grow past the limit.
        if (frames > WavData::MostFrames) return Failure{"the sound is too long"};
        data.samples.insert(data.samples.end(), piece.begin(), piece.begin() + read * info.channels);
    }
    if (stb_vorbis_get_error(stream.get()) != VORBIS__no_error && data.samples.empty())
        return Failure{"the Ogg Vorbis stream is damaged"};
    // A successful result therefore holds at least one frame.
    if (data.samples.empty()) return Failure{"the Ogg Vorbis stream holds no sound"};
    return data;
}

}  // namespace kerbside
