/*
 * Checks an address by its text, hands an accepted one to SDL unless the run is headless, and
 * records it in the running Engine's Links.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

constexpr std::array OpenableSchemes{"http://", "https://", "market://", "itms-apps://"};

}  // namespace

bool Links::IsOpenable(std::string_view url) {
    const std::string lower = ToLower(url);
    // Refuses spaces and control characters. Without the cast, the bytes of UTF-8 letters could be
    // negative and would be refused with them.
    const bool plain = std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return plain && std::ranges::any_of(OpenableSchemes, [&](std::string_view scheme) {
               return lower.starts_with(scheme) && lower.size() > scheme.size();
           });
}

bool Links::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("not opening \"{}\": only web and store addresses are opened", url);
        return false;
    }
    Links& links = Current();
    if (!links.headless && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    // Reached only by addresses that passed the check and, outside a headless run, that SDL
    // accepted.
    links.opened.emplace_back(url);
    return true;
}

const std::vector<std::string>& Links::Opened() { return Current().opened; }

Links& Links::Current() { return Engine::Current().Get<Links>(); }

}  // namespace kerbside
