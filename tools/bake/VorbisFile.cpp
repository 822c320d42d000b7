/*
 * Compresses mono samples into an Ogg Vorbis stream held in memory. EncodeVorbis builds an
 * Encoder, writes the headers, feeds the samples in pieces and ends with an empty write, and that
 * order matters. Inside, samples become blocks, blocks become packets and packets fill Ogg pages,
 * which Append adds to the bytes.
 */
#include "bake/VorbisFile.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

#include "engine/core/Errors.h"

namespace kerbside {
namespace {

constexpr int SamplesPerWrite = 4096;
constexpr int StreamSerial = 1;  // fixed, so that the same sound bakes to the same bytes

/// The encoder's state, torn down in the order it was built.
class Encoder {
public:
    Encoder(int rate, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
            // The destructor does not run when a constructor throws, so the one part set up so far
            // is cleared here.
            vorbis_info_clear(&info);
            throw ContentError("the sound's rate cannot be compressed");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, StreamSerial);
    }
    // The libvorbis structs hold pointers to one another, so a copy would point into the original
    // and free its memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void WriteHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        for (ogg_packet* packet : {&identification, &comments, &codebooks}) ogg_stream_packetin(&stream, packet);
        // The audio starts on a page of its own, as players expect.
        while (ogg_stream_flush(&stream, &page)) Append();
    }

    /// An empty span ends the stream.
    void Write(const float* samples, int count) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            std::copy(samples, samples + count, buffer[0]);
        }
        // A count of 0 tells libvorbis that the input is over, which lets it finish the last
        // blocks.
        vorbis_analysis_wrote(&dsp, count);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append();
            }
        }
        if (count == 0) {
            while (ogg_stream_flush(&stream, &page)) Append();
        }
    }

    std::string bytes;

private:
    void Append() {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    ogg_page page{};
};

}  // namespace

std::string EncodeVorbis(const std::vector<float>& samples, int rate, float quality) {
    Encoder encoder(rate, std::clamp(quality, 0.f, 1.f));
    encoder.WriteHeaders();
    // 10000 samples go in as 4096, 4096 and 1808; none at all still gives headers and an end.
    for (size_t at = 0; at < samples.size(); at += SamplesPerWrite) {
        const auto count = static_cast<int>(std::min<size_t>(SamplesPerWrite, samples.size() - at));
        encoder.Write(samples.data() + at, count);
    }
    encoder.Write(nullptr, 0);
    // A member is not moved on return by itself, so std::move saves copying the whole stream.
    return std::move(encoder.bytes);
}

}  // namespace kerbside
