#include "engine/platform/Web.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "engine/core/FileIo.h"
#include "engine/core/Strings.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Network.h"
#include "engine/platform/WebRequestState.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;
using State = WebRequest::State;

constexpr long MostRedirects = 5;
constexpr const char* WebSchemes = "http,https";
constexpr std::string_view FileScheme = "file:";
constexpr const char* UserAgent = "Kerbside/1.2";

void StartCurlOnce() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) throw StartupError("the web library cannot start");
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string TooLarge(const State& state) {
    return fmt::format("the answer is larger than {} bytes", state.options.maxBytes);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const size_t bytes = size * count;
    if (state.done) return 0;
    if (state.received + static_cast<int64_t>(bytes) > state.options.maxBytes) {
        state.tooLarge = true;
        return 0;
    }
    if (state.out && std::fwrite(data, 1, bytes, state.out.get()) != bytes) {
        state.Fail("cannot write " + state.file.string() + ": " + std::strerror(errno));
        return 0;
    }
    if (!state.out) state.body.append(data, bytes);
    state.received += static_cast<int64_t>(bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; only the last one's headers count.
    if (line.starts_with("HTTP/")) state.headers.clear();
    const size_t colon = line.find(':');
    if (colon != line.npos) {
        state.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<State*>(user);
    if (downloadTotal > 0) state.expected = downloadTotal;
    if (downloadTotal > state.options.maxBytes) state.tooLarge = true;
    return state.done || state.tooLarge ? 1 : 0;
}

long Milliseconds(float seconds) { return static_cast<long>(std::max(0.f, seconds) * 1000); }

/// The file that a `file:` address names. Relative paths are taken from the baked assets.
Result<fs::path> LocalPath(std::string_view url) {
    std::string_view path = url.substr(FileScheme.size());
    if (path.starts_with("//")) {
        path.remove_prefix(2);
        if (!path.starts_with('/')) return Failure{"a file address names no other machine: " + std::string(url)};
    }
    const bool absolute = path.starts_with('/');
    if (!IsContainedPath(absolute ? path.substr(1) : path))
        return Failure{"not a plain file path: " + std::string(url)};
    if (absolute) return fs::path(path);
    return Engine::Current().Options().assets / path;
}

void ReadLocal(State& state) {
    const Result<fs::path> path = LocalPath(state.url);
    if (!path) return state.Fail(path.Error());
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) return state.Fail("cannot read " + path->string() + ": " + error.message());
    if (static_cast<int64_t>(size) > state.options.maxBytes) return state.Fail(TooLarge(state));

    Result<std::string> bytes = ReadFile(*path);
    if (!bytes) return state.Fail(bytes.Error());
    state.code = 200;
    state.expected = state.received = static_cast<int64_t>(bytes->size());
    if (state.file.empty()) {
        state.body = std::move(*bytes);
    } else if (const Status written = WriteFile(state.file, *bytes); !written) {
        return state.Fail(written.Error());
    }
    state.Finish();
}

std::string FormEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

struct Web::Transfers {
    struct Running {
        std::shared_ptr<State> state;
        std::unique_ptr<char[]> error = std::make_unique<char[]>(CURL_ERROR_SIZE);
    };

    CURLM* multi = curl_multi_init();
    std::map<CURL*, Running> running;
    /// `file:` addresses and refused requests, which finish on the next frame.
    std::vector<std::pair<std::shared_ptr<State>, std::string>> waiting;

    ~Transfers() {
        for (auto& [easy, transfer] : running) {
            Forget(easy);
            transfer.state->Fail("the game closed");
        }
        curl_multi_cleanup(multi);
    }

    void Forget(CURL* easy) const {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Send(std::shared_ptr<State> state) {
        CURL* easy = curl_easy_init();
        Running& transfer = running[easy] = {std::move(state)};
        State* raw = transfer.state.get();
        transfer.error[0] = '\0';
        curl_easy_setopt(easy, CURLOPT_URL, raw->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(raw->options.connectSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(raw->options.totalSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(raw->options.maxBytes));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (raw->post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(raw->form.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, raw->form.c_str());
        }
        curl_multi_add_handle(multi, easy);
    }

    void FinishWaiting() {
        for (auto& [state, refusal] : std::exchange(waiting, {})) {
            if (refusal.empty()) {
                ReadLocal(*state);
            } else {
                state->Fail(refusal);
            }
        }
    }

    void DropAborted() {
        std::erase_if(running, [&](const auto& entry) {
            if (!entry.second.state->done) return false;
            Forget(entry.first);
            return true;
        });
    }

    void FinishAnswered() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            State& state = *found->second.state;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &state.code);
            if (state.tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
                state.Fail(TooLarge(state));
            } else if (message->data.result != CURLE_OK) {
                const char* detail = found->second.error.get();
                state.Fail(*detail ? detail : curl_easy_strerror(message->data.result));
            } else {
                state.Finish();
            }
            Forget(message->easy_handle);
            running.erase(found);
        }
    }
};

Web::Web() {
    StartCurlOnce();
    transfers = std::make_unique<Transfers>();
}

Web::~Web() = default;

Web& Web::Current() { return Engine::Current().Get<Web>(); }

WebRequest Web::Get(std::string url, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    return Current().Start(std::move(state));
}

WebRequest Web::PostForm(std::string url, const FormFields& fields, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    for (const auto& [name, value] : fields) {
        if (!state->form.empty()) state->form += '&';
        state->form += FormEncoded(name) + '=' + FormEncoded(value);
    }
    state->post = true;
    return Current().Start(std::move(state));
}

WebRequest Web::Download(std::string url, std::string_view file, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    Result<fs::path> path = DataFiles::PathOf(file);
    if (!path) {
        Current().transfers->waiting.emplace_back(state, path.Error());
        return WebRequest(state);
    }
    state->file = *path;
    return Current().Start(std::move(state));
}

WebRequest Web::Start(std::shared_ptr<State> state) {
    const WebRequest request(state);
    auto refuse = [&](std::string reason) { transfers->waiting.emplace_back(state, std::move(reason)); };
    if (ToLower(state->url).starts_with(FileScheme)) {
        transfers->waiting.emplace_back(state, "");
        return request;
    }
    if (!IsWebAddress(state->url)) {
        refuse("only http, https and file addresses are fetched: " + state->url);
        return request;
    }
    if (!Network::IsReachable()) {
        refuse("the network is not reachable");
        return request;
    }
    if (!state->file.empty()) {
        state->partial = fs::path(state->file) += ".partial";
        std::error_code ignored;
        fs::create_directories(state->file.parent_path(), ignored);
        state->out.reset(std::fopen(state->partial.c_str(), "wb"));
        if (!state->out) {
            refuse("cannot write " + state->file.string() + ": " + std::strerror(errno));
            state->partial.clear();
            return request;
        }
    }
    transfers->Send(std::move(state));
    return request;
}

void Web::BeginFrame() {
    transfers->FinishWaiting();
    transfers->DropAborted();
    int stillRunning = 0;
    curl_multi_perform(transfers->multi, &stillRunning);
    transfers->FinishAnswered();
}

}  // namespace kerbside
