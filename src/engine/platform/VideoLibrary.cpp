/*
 * Opens the video libraries with dlopen and fills a table of function pointers that the clip code
 * calls through. Shared runs Load once with the names from FileNames; Load opens the files in
 * order, then a Binder searches the handles for the functions. The table is handed out only when
 * complete, so its users need not test the pointers for null.
 */
#include "engine/platform/VideoLibrary.h"

#include <dlfcn.h>

namespace kerbside {
namespace {

// With stem "avutil" and major 58 this gives "libavutil.so.58". The major comes from the headers
// compiled against, because struct layouts may differ between major versions and the clip code
// reads struct fields directly.
std::string SharedName(std::string_view stem, int major) { return fmt::format("lib{}.so.{}", stem, major); }

/// Looks up functions by name across the opened libraries.
class Binder {
public:
    // Only a reference is kept, so the handles must outlive the binder.
    explicit Binder(const std::vector<std::shared_ptr<void>>& handles) : handles(handles) {}

    // The cast takes its type from the member being filled, so the signature follows the header.
    // Nothing checks that `name` is the same function: member and string must be changed together.
    template <class Function>
    void Bind(Function& function, const char* name) {
        for (const auto& handle : handles) {
            if (void* found = dlsym(handle.get(), name)) {
                function = reinterpret_cast<Function>(found);
                return;
            }
        }
        // Noted rather than reported at once; Load looks at the list after the last Bind.
        missing.push_back(name);
    }

    std::vector<std::string> missing;

private:
    const std::vector<std::shared_ptr<void>>& handles;
};

}  // namespace

std::vector<std::string> VideoLibrary::FileNames() {
    return {SharedName("avutil", LIBAVUTIL_VERSION_MAJOR), SharedName("avcodec", LIBAVCODEC_VERSION_MAJOR),
            SharedName("avformat", LIBAVFORMAT_VERSION_MAJOR), SharedName("swscale", LIBSWSCALE_VERSION_MAJOR)};
}

Result<std::shared_ptr<const VideoLibrary>> VideoLibrary::Load(const std::vector<std::string>& files) {
    auto library = std::make_shared<VideoLibrary>();
    for (const std::string& file : files) {
        // RTLD_NOW makes unresolved functions fail here instead of in the middle of a clip.
        // RTLD_LOCAL keeps the symbols out of the global scope, which is why Binder searches
        // handle by handle.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return Failure{"video cannot play without " + file + ": " + dlerror()};
        // Never closed: the libraries keep state of their own until the process ends.
        library->handles.emplace_back(handle, [](void*) {});
    }
    Binder binder(library->handles);
    VideoLibrary& av = *library;
    binder.Bind(av.findInputFormat, "av_find_input_format");
    binder.Bind(av.openInput, "avformat_open_input");
    binder.Bind(av.findStreamInfo, "avformat_find_stream_info");
    binder.Bind(av.findBestStream, "av_find_best_stream");
    binder.Bind(av.readFrame, "av_read_frame");
    binder.Bind(av.seekFrame, "av_seek_frame");
    binder.Bind(av.closeInput, "avformat_close_input");
    binder.Bind(av.allocContext, "avcodec_alloc_context3");
    binder.Bind(av.freeContext, "avcodec_free_context");
    binder.Bind(av.parametersToContext, "avcodec_parameters_to_context");
    binder.Bind(av.openCodec, "avcodec_open2");
    binder.Bind(av.sendPacket, "avcodec_send_packet");
    binder.Bind(av.receiveFrame, "avcodec_receive_frame");
    binder.Bind(av.flushBuffers, "avcodec_flush_buffers");
    binder.Bind(av.allocPacket, "av_packet_alloc");
    binder.Bind(av.freePacket, "av_packet_free");
    binder.Bind(av.unrefPacket, "av_packet_unref");
    binder.Bind(av.allocFrame, "av_frame_alloc");
    binder.Bind(av.freeFrame, "av_frame_free");
    binder.Bind(av.setOption, "av_dict_set");
    binder.Bind(av.freeOptions, "av_dict_free");
    binder.Bind(av.setLogLevel, "av_log_set_level");
    binder.Bind(av.scaler, "sws_getCachedContext");
    binder.Bind(av.scale, "sws_scale");
    binder.Bind(av.freeScaler, "sws_freeContext");
    // This must come before the first call through the table, as a function that was not found is
    // still null.
    if (!binder.missing.empty()) return Failure{"the video libraries lack " + binder.missing.front()};
    // A damaged clip is reported through our own result; the libraries' own complaints would only be noise.
    av.setLogLevel(AV_LOG_QUIET);
    return std::shared_ptr<const VideoLibrary>(std::move(library));
}

Result<std::shared_ptr<const VideoLibrary>> VideoLibrary::Shared() {
    // A failure is kept as well: a library installed while the game runs is not noticed until the
    // next start.
    static const Result<std::shared_ptr<const VideoLibrary>> shared = Load(FileNames());
    return shared;
}

}  // namespace kerbside
