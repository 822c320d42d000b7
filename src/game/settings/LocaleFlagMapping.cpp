#include "game/settings/LocaleFlagMapping.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void LocaleFlagSet::Describe(Type<LocaleFlagSet>& type) {
    type.Field("Locale", &LocaleFlagSet::Locale).Field("Flag", &LocaleFlagSet::Flag);
}

void LocaleFlagMapping::Describe(Type<LocaleFlagMapping>& type) {
    type.Field("FlagToLocales", &LocaleFlagMapping::FlagToLocales)
        .Field("DefaultFlag", &LocaleFlagMapping::DefaultFlag);
}

Asset<Texture> LocaleFlagMapping::GetLocaleFlag(std::string_view locale) const {
    const auto found =
        std::ranges::find_if(FlagToLocales, [&](const LocaleFlagSet& set) { return SameNoCase(set.Locale, locale); });
    return found != FlagToLocales.end() ? found->Flag : DefaultFlag;
}

void LanguageSelectionWRToPlatform::Describe(Type<LanguageSelectionWRToPlatform>& type) {
    type.Field("androidLanguages", &LanguageSelectionWRToPlatform::androidLanguages)
        .Field("iOSLanguages", &LanguageSelectionWRToPlatform::iOSLanguages);
}

void LanguageSelectionWRToPlatform::OnStart() {
    // The game ships through the one store whose list is the first.
    if (androidLanguages) androidLanguages->SetActive(true);
    if (iOSLanguages) iOSLanguages->SetActive(false);
}

}  // namespace kerbside
