/*
 * Answers questions about the machine from SDL, the C library, files under /sys and /proc, the GL
 * context and the game's settings. The locale and the model are each sought in several sources in
 * turn, and the first usable answer wins. Memory builds on the others: it reads the "quality"
 * setting and may ask IsSoftwareRendered and SystemMegabytes. With "auto" its answer can therefore
 * change once a GL context is current.
 */
#include "engine/platform/Device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "engine/core/Strings.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

const Locale Fallback{"en", "US"};
constexpr std::array SoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader", "Software"};
constexpr int64_t BytesPerMegabyte = 1 << 20;

bool IsLetters(std::string_view text, size_t least, size_t most) {
    // isalpha is undefined for negative values, which a plain char can hold, hence the cast.
    return text.size() >= least && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::optional<Locale> FromSystem() {
    // SDL returns one block that ends with an entry without a language, and a single SDL_free
    // releases all of it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* entry = preferred.get(); entry && entry->language; ++entry) {
        const std::string code =
            std::string(entry->language) + (entry->country ? "_" + std::string(entry->country) : "");
        if (auto locale = Locale::Parse(code)) return locale;
    }
    // A variable that is unset, or that holds something Parse refuses such as "C", passes the
    // question on to the next one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (auto locale = value ? Locale::Parse(value) : std::nullopt) return locale;
    }
    return std::nullopt;
}

std::string FirstLine(const char* file) {
    // A file that cannot be read leaves the line empty, which tells Model to try its next source.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // A device tree ends its strings with a zero.
    return std::string(Trim(line.substr(0, line.find('\0'))));
}

}  // namespace

std::optional<Locale> Locale::Parse(std::string_view text) {
    // "de_DE.UTF-8" is cut to "de_DE" and split into "de" and "DE". Everything after the first
    // separator counts as the country, so "zh-Hans-CN" is refused, as are "es-419" for its digits
    // and "de_" for its empty country.
    text = text.substr(0, text.find_first_of(".@"));
    const size_t split = text.find_first_of("_-");
    const std::string_view language = text.substr(0, split);
    const std::string_view country = split == text.npos ? "" : text.substr(split + 1);
    if (!IsLetters(language, 2, 3) || (split != text.npos && !IsLetters(country, 2, 3))) return std::nullopt;
    return Locale{ToLower(language), ToUpper(country)};
}

namespace Device {

Locale CurrentLocale() {
    if (const auto chosen = Locale::Parse(Engine::Current().Options().locale)) return *chosen;
    return FromSystem().value_or(Fallback);
}

int SystemMegabytes() {
    const int64_t pages = sysconf(_SC_PHYS_PAGES), pageBytes = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for what it does not know, and the result is then 0. For example, 2097152
    // pages of 4096 bytes make 8192 megabytes.
    return pages > 0 && pageBytes > 0 ? static_cast<int>(pages * pageBytes / BytesPerMegabyte) : 0;
}

MemoryFigures Memory() {
    const std::string quality = Installation::Setting("quality").AsString("auto");
    // The renderer matters only for "auto"; a named tier holds on any renderer. A word that is
    // none of the four ends at the machine's own figures, even on a software renderer.
    if (quality == "low" || (quality == "auto" && IsSoftwareRendered())) return {1024, 512};
    if (quality == "mid") return {2048, 2048};
    if (quality == "high") return {4096, 4096};
    return {SystemMegabytes(), SystemMegabytes()};
}

Vec2 ScreenSize() { return Screen::Size(); }
float Aspect() { return Screen::Aspect(); }

float DotsPerInch() {
    float diagonal = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal;
}

std::string Model() {
    const std::string maker = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // A product name that already begins with the maker is not given it twice. An empty maker also
    // counts as a match, which avoids a leading space.
    if (!product.empty()) return product.starts_with(maker) ? product : maker + " " + product;
    if (std::string board = FirstLine("/proc/device-tree/model"); !board.empty()) return board;
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

bool IsSoftwareRendered() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) {
        // glGetString needs a current context and may still return null, which a string_view must
        // not be made from.
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        return std::ranges::any_of(SoftwareRenderers, [&](const char* s) { return Contains(renderer, s); });
    }
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return Engine::Current().Options().headless || (forced && std::string_view(forced) == "1");
}

}  // namespace Device
}  // namespace kerbside
