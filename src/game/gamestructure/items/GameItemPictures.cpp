/*
 * Finds the sprites and prefabs that belong to an item. The item's main sprite is loaded on first
 * request and kept, while the others come from the item's lists of localisable entries. Those
 * lists are searched in order by type or by name, and InstantiatePrefab builds on the same search
 * to create a copy.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/GameItem.h"

// A game item's pictures and templates, by purpose or by name.

namespace kerbside {

void GameItem::LocalisablePrefabEntry::Describe(Type<LocalisablePrefabEntry>& type) {
    type.Field("LocalisablePrefabType", &LocalisablePrefabEntry::LocalisablePrefabType)
        .Field("Name", &LocalisablePrefabEntry::Name)
        .Field("LocalisablePrefab", &LocalisablePrefabEntry::LocalisablePrefab);
}

void GameItem::LocalisableSpriteEntry::Describe(Type<LocalisableSpriteEntry>& type) {
    type.Field("LocalisableSpriteType", &LocalisableSpriteEntry::LocalisableSpriteType)
        .Field("Name", &LocalisableSpriteEntry::Name)
        .Field("LocalisableSprite", &LocalisableSpriteEntry::LocalisableSprite);
}

Asset<Sprite> GameItem::Sprite() {
    // The flag is set before loading, so a picture that is not found is looked for only once. A
    // sprite that is already present is returned without a load.
    if (sprite || spriteTriedLoading) return sprite;
    spriteTriedLoading = true;
    // The picture lies beside the item's own asset, as a picture file of the same name.
    const std::string path = IdentifierBase() + "/" + IdentifierBase() + "_" + std::to_string(Number);
    if (Asset<Texture> texture = GameManager::LoadResource<Texture>(path, true)) {
        // The full qualification is needed because plain Sprite names this method inside the
        // class.
        auto made = std::make_shared<::kerbside::Sprite>();
        made->texture = texture;
        sprite = Asset<::kerbside::Sprite>(made);
    }
    return sprite;
}

// The first entry with the name ends the search, so later duplicates are never reached. No match
// gives an empty asset.
Asset<Sprite> GameItem::GetSpriteByName(std::string_view name) const {
    for (const LocalisableSpriteEntry& entry : LocalisableSprites) {
        if (entry.Name == name) return entry.LocalisableSprite.GetSprite(true);
    }
    return {};
}

Asset<Sprite> GameItem::GetSpriteByType(LocalisableSpriteType type) const {
    for (const LocalisableSpriteEntry& entry : LocalisableSprites) {
        if (entry.LocalisableSpriteType == type) return entry.LocalisableSprite.GetSprite(true);
    }
    return {};
}

// The name counts only for Custom; for other types customName is ignored. Asking GetSpriteByType
// for Custom directly would return the first Custom entry, whatever its name.
Asset<Sprite> GameItem::GetSprite(LocalisableSpriteType type, std::string_view customName) const {
    return type == LocalisableSpriteType::Custom ? GetSpriteByName(customName) : GetSpriteByType(type);
}

Ref<Object> GameItem::GetPrefab(std::string_view name) const {
    for (const LocalisablePrefabEntry& entry : LocalisablePrefabs) {
        if (entry.Name == name) return entry.LocalisablePrefab.GetPrefab(true);
    }
    return nullptr;
}

Ref<Object> GameItem::GetPrefab(LocalisablePrefabType type) const {
    for (const LocalisablePrefabEntry& entry : LocalisablePrefabs) {
        if (entry.LocalisablePrefabType == type) return entry.LocalisablePrefab.GetPrefab(true);
    }
    return nullptr;
}

// Uses the name only for the Custom type, as GetSprite does. Returns null, with nothing created,
// when no prefab is found.
Ref<Object> GameItem::InstantiatePrefab(LocalisablePrefabType type, std::string_view customName, Ref<Object> parent,
                                        bool worldPositionStays) const {
    const Ref<Object> prefab = type == LocalisablePrefabType::Custom ? GetPrefab(customName) : GetPrefab(type);
    if (!prefab) return nullptr;
    Object& copy = prefab->Instantiate();
    // Without a parent the copy stays where Instantiate put it, and worldPositionStays has no
    // effect.
    if (parent) copy.SetParent(parent, worldPositionStays);
    return &copy;
}

}  // namespace kerbside
