#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Texture;

/// A locale and the flag shown for it.
struct LocaleFlagSet {
    static void Describe(Type<LocaleFlagSet>& type);
    std::string Locale;  ///< such as "en_GB"
    Asset<Texture> Flag;
};

/// The flag of each locale, from the resource "settings/LocaleFlagMapping"; a locale not listed takes the default.
class LocaleFlagMapping : public Referable {
public:
    static void Describe(Type<LocaleFlagMapping>& type);
    static constexpr std::string_view Path = "settings/LocaleFlagMapping";

    /// The flag of the first set whose locale is `locale` in any letter case; `DefaultFlag` when none is.
    Asset<Texture> GetLocaleFlag(std::string_view locale) const;

    std::vector<LocaleFlagSet> FlagToLocales;
    Asset<Texture> DefaultFlag;
};

/// Of two alternative language lists, shows the one of this platform's store and hides the other.
class LanguageSelectionWRToPlatform : public Component {
public:
    static void Describe(Type<LanguageSelectionWRToPlatform>& type);
    Ref<Object> androidLanguages, iOSLanguages;

private:
    void OnStart() override;
};

/// Marks a language list of the other platform's store; it has nothing to do here.
class LanguagesScript : public Component {
public:
    static void Describe(Type<LanguagesScript>&) {}
};

/// Would read the other platform's own language setting; it has nothing to do here.
class CheckIOSLanguage : public Component {
public:
    static void Describe(Type<CheckIOSLanguage>&) {}
};

}  // namespace kerbside
