#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

template <class T>
class Type;

/// One language's own version of a picture or template.
template <class T>
struct LocalisedObject {
    static void Describe(Type<LocalisedObject>& type);
    std::string Language;  ///< a language name: "Arabic"
    T Object{};
};

/// A picture or template with versions for some languages and a default for the rest.
template <class T>
struct LocalisableObject {
    static void Describe(Type<LocalisableObject>& type);

    T Default{};
    std::vector<LocalisedObject<T>> LocalisedObjects;

    /// The first version for the language; else the default when `fallbackToDefault`, else none.
    T Get(std::string_view language, bool fallbackToDefault) const {
        for (const LocalisedObject<T>& localised : LocalisedObjects) {
            if (localised.Language == language) return localised.Object;
        }
        return fallbackToDefault ? Default : T{};
    }
    /// The same for the current language.
    T Get(bool fallbackToDefault) const;
};

/// A picture by language: a flag, or a sign with words on it.
struct LocalisableSprite : LocalisableObject<Asset<Sprite>> {
    static void Describe(Type<LocalisableSprite>& type);
    Asset<Sprite> GetSprite(bool fallbackToDefault) const { return Get(fallbackToDefault); }
    Asset<Sprite> GetSprite(std::string_view language, bool fallbackToDefault) const {
        return Get(language, fallbackToDefault);
    }
};

/// A template by language.
struct LocalisablePrefab : LocalisableObject<Ref<Object>> {
    static void Describe(Type<LocalisablePrefab>& type);
    Ref<Object> GetPrefab(bool fallbackToDefault) const { return Get(fallbackToDefault); }
    Ref<Object> GetPrefab(std::string_view language, bool fallbackToDefault) const {
        return Get(language, fallbackToDefault);
    }
};

}  // namespace kerbside
