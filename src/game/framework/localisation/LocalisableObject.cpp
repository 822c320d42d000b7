/*
 * Registers the fields of the per-language holders and answers the one-argument Get by passing
 * GlobalLocalisation's current language to the search in the header.
 */
#include "game/framework/localisation/LocalisableObject.h"

#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

template <class T>
void LocalisedObject<T>::Describe(Type<LocalisedObject>& type) {
    type.Field("Language", &LocalisedObject::Language).Field("Object", &LocalisedObject::Object);
}

template <class T>
void LocalisableObject<T>::Describe(Type<LocalisableObject>& type) {
    type.Field("Default", &LocalisableObject::Default).Field("LocalisedObjects", &LocalisableObject::LocalisedObjects);
}

template <class T>
T LocalisableObject<T>::Get(bool fallbackToDefault) const {
    return Get(GlobalLocalisation::Language(), fallbackToDefault);
}

// These template members are defined here and not in the header, so another T needs its own pair
// of lines; without them its Describe and one-argument Get do not link.
template struct LocalisedObject<Asset<Sprite>>;
template struct LocalisedObject<Ref<Object>>;
template struct LocalisableObject<Asset<Sprite>>;
template struct LocalisableObject<Ref<Object>>;

void LocalisableSprite::Describe(Type<LocalisableSprite>& type) { type.Extends<LocalisableObject<Asset<Sprite>>>(); }
void LocalisablePrefab::Describe(Type<LocalisablePrefab>& type) { type.Extends<LocalisableObject<Ref<Object>>>(); }

}  // namespace kerbside
