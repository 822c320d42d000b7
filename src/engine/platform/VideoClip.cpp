#include "engine/platform/VideoClip.h"

#include "engine/platform/VideoLibrary.h"

namespace kerbside {
namespace {

/// Packets read in search of one frame before the clip counts as damaged.
constexpr int MostPacketsPerFrame = 512;
constexpr double UsualFrameSeconds = 1.0 / 30;

double Seconds(AVRational rational) { return rational.den ? static_cast<double>(rational.num) / rational.den : 0; }

}  // namespace

struct VideoClip::Decoder {
    std::shared_ptr<const VideoLibrary> av;
    std::filesystem::path file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    int width = 0;  ///< pixels, as the file declares and every frame must keep
    int height = 0;
    double timeBase = 0;  ///< seconds per time stamp
    double frameSeconds = 0;
    int64_t framesRead = 0;     ///< since the start, for clips without time stamps
    int64_t packetsListed = 0;  ///< video packets that the file's index promises; 0 when it does not say
    int64_t packetsRead = 0;
    bool draining = false;  ///< the file is read to its end; the codec gives up what it holds

    ~Decoder() {
        if (scaler) av->freeScaler(scaler);
        if (packet) av->freePacket(&packet);
        if (frame) av->freeFrame(&frame);
        if (codec) av->freeContext(&codec);
        if (format) av->closeInput(&format);
    }

    Failure Damaged(std::string_view why) const { return Failure{file.string() + " cannot play: " + std::string(why)}; }

    Status Open() {
        // Only the mp4 reader, and only local files: a hostile clip cannot pass itself off as a playlist that fetches
        // other addresses or reads other files.
        const AVInputFormat* mp4 = av->findInputFormat("mp4");
        AVDictionary* options = nullptr;
        av->setOption(&options, "protocol_whitelist", "file", 0);
        const int opened = av->openInput(&format, file.c_str(), mp4, &options);
        av->freeOptions(&options);
        if (opened < 0) return Damaged("not a whole mp4 file");
        if (av->findStreamInfo(format, nullptr) < 0) return Damaged("its streams cannot be read");

        const AVCodec* decoding = nullptr;
        stream = av->findBestStream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoding, 0);
        if (stream < 0 || !decoding) return Damaged("it has no video that can be decoded");
        const AVStream& video = *format->streams[stream];
        width = video.codecpar->width;
        height = video.codecpar->height;
        if (width <= 0 || height <= 0) return Damaged("its picture has no size");
        if (std::max(width, height) > Picture::LongestSide || int64_t{width} * height > Picture::MostPixels) {
            return Damaged("its picture is too large");
        }
        timeBase = Seconds(video.time_base);
        packetsListed = std::max<int64_t>(0, video.nb_frames);
        const double rate = Seconds(video.avg_frame_rate);
        frameSeconds = rate > 0 ? 1 / rate : UsualFrameSeconds;

        codec = av->allocContext(decoding);
        if (!codec || av->parametersToContext(codec, video.codecpar) < 0) return Damaged("its codec cannot be set up");
        // The decoder itself then refuses to allocate for a larger picture that the stream announces later.
        codec->max_pixels = Picture::MostPixels;
        if (av->openCodec(codec, decoding, nullptr) < 0) return Damaged("its codec cannot be opened");
        frame = av->allocFrame();
        packet = av->allocPacket();
        if (!frame || !packet) return Damaged("out of memory");
        return Success{};
    }

    /// Feeds the codec one packet of the video stream, or tells it that the file has ended.
    Status Feed() {
        const int read = av->readFrame(format, packet);
        if (read == AVERROR_EOF) {
            // The index is read first; a file that ends before the frames it lists has been cut off.
            if (packetsRead < packetsListed) return Damaged("it is cut off");
            draining = true;
            return av->sendPacket(codec, nullptr) < 0 ? Status(Damaged("its end cannot be read")) : Success{};
        }
        if (read < 0) return Damaged("it is cut off or damaged");
        int sent = 0;
        if (packet->stream_index == stream) {
            ++packetsRead;
            sent = av->sendPacket(codec, packet);
        }
        av->unrefPacket(packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return Damaged("a frame is damaged");
        return Success{};
    }

    Result<VideoFrame> Convert() {
        // The codec may take a new size from the stream itself; only the checked one is allocated for.
        if (frame->width != width || frame->height != height) return Damaged("its frames change size");
        scaler = av->scaler(scaler, width, height, static_cast<AVPixelFormat>(frame->format), width, height,
                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Damaged("its pixels cannot be converted");

        VideoFrame converted;
        converted.picture = {width, height,
                             std::vector<uint8_t>(static_cast<size_t>(width) * height * Picture::Channels)};
        uint8_t* const rows[4] = {converted.picture.pixels.data()};
        const int rowBytes[4] = {width * Picture::Channels};
        av->scale(scaler, frame->data, frame->linesize, 0, height, rows, rowBytes);

        const int64_t stamp = frame->best_effort_timestamp;
        converted.seconds = stamp == AV_NOPTS_VALUE ? static_cast<double>(framesRead) * frameSeconds
                                                    : static_cast<double>(stamp) * timeBase;
        ++framesRead;
        return converted;
    }
};

Result<std::unique_ptr<VideoClip>> VideoClip::Open(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return Failure{"cannot read " + file.string() + ": " + error.message()};
    if (static_cast<int64_t>(size) > LargestFile) return Failure{file.string() + " is too large to play"};

    Result<std::shared_ptr<const VideoLibrary>> library = VideoLibrary::Shared();
    if (!library) return Failure{library.Error()};
    auto decoder = std::make_unique<Decoder>();
    decoder->av = *library;
    decoder->file = file;
    if (const Status opened = decoder->Open(); !opened) return Failure{opened.Error()};
    return std::unique_ptr<VideoClip>(new VideoClip(std::move(decoder)));
}

VideoClip::VideoClip(std::unique_ptr<Decoder> decoder) : decoder(std::move(decoder)) {}
VideoClip::~VideoClip() = default;

int VideoClip::Width() const { return decoder->width; }
int VideoClip::Height() const { return decoder->height; }
double VideoClip::FrameSeconds() const { return decoder->frameSeconds; }

Result<std::optional<VideoFrame>> VideoClip::Next() {
    Decoder& d = *decoder;
    for (int packets = 0; packets < MostPacketsPerFrame; ++packets) {
        const int received = d.av->receiveFrame(d.codec, d.frame);
        if (received == 0) {
            Result<VideoFrame> converted = d.Convert();
            if (!converted) return Failure{converted.Error()};
            return std::optional(std::move(*converted));
        }
        if (received == AVERROR_EOF) return std::optional<VideoFrame>();
        if (received != AVERROR(EAGAIN) || d.draining) return d.Damaged("a frame cannot be decoded");
        if (const Status fed = d.Feed(); !fed) return Failure{fed.Error()};
    }
    return d.Damaged("no frame comes out of it");
}

Status VideoClip::Rewind() {
    Decoder& d = *decoder;
    if (d.av->seekFrame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return d.Damaged("it cannot go back");
    d.av->flushBuffers(d.codec);
    d.draining = false;
    d.framesRead = d.packetsRead = 0;
    return Success{};
}

}  // namespace kerbside
