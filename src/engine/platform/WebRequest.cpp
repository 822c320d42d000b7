#include "engine/platform/WebRequest.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Strings.h"
#include "engine/platform/WebRequestState.h"

namespace kerbside {
namespace {

constexpr long FirstHttpError = 400;

/// Flushes the download to the disk and closes it. False when any of it did not get there (a full disk, say).
bool CloseWhole(std::unique_ptr<std::FILE, int (*)(std::FILE*)>& out) {
    if (!out) return true;
    std::FILE* file = out.release();
    const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && flushed;
}

}  // namespace

void WebRequest::State::Fail(std::string reason) {
    if (done) return;
    error = std::move(reason);
    networkError = true;
    Finish();
}

void WebRequest::State::Finish() {
    if (done) return;
    done = true;
    if (!CloseWhole(out) && !networkError) {
        networkError = true;
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
    }
    if (!networkError && code >= FirstHttpError && error.empty()) error = "the server answered " + std::to_string(code);
    if (partial.empty()) return;

    std::error_code ignored;
    if (networkError || code >= FirstHttpError) {
        std::filesystem::remove(partial, ignored);
        return;
    }
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    if (!renamed) return;
    std::filesystem::remove(partial, ignored);
    networkError = true;
    error = "cannot write " + file.string() + ": " + renamed.message();
}

const std::string& WebRequest::Url() const { return state->url; }
bool WebRequest::IsDone() const { return IsDone(*state); }
bool WebRequest::IsDone(const State& state) { return state.done; }
bool WebRequest::IsNetworkError() const { return state->networkError; }
bool WebRequest::IsHttpError() const { return !state->networkError && state->code >= FirstHttpError; }
long WebRequest::ResponseCode() const { return state->code; }
const std::string& WebRequest::Error() const { return state->error; }
const std::string& WebRequest::Text() const { return state->body; }
int64_t WebRequest::BytesReceived() const { return state->received; }
int64_t WebRequest::BytesExpected() const { return state->expected; }

std::string WebRequest::Header(std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : state->headers) {
        if (ToLower(key) == wanted) return value;
    }
    return {};
}

float WebRequest::Progress() const {
    if (state->done) return 1;
    if (state->expected <= 0) return 0;
    return std::min(1.f, static_cast<float>(state->received) / static_cast<float>(state->expected));
}

void WebRequest::Abort() { state->Fail("aborted"); }

}  // namespace kerbside
