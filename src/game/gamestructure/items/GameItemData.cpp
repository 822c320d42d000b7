#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/GameItem.h"

// A game item's optional data and extension among the resources.

namespace kerbside {
namespace {

std::string ItemPath(const GameItem& item, std::string_view infix = "_") {
    return item.IdentifierBase() + "/" + item.IdentifierBase() + std::string(infix) + std::to_string(item.Number);
}

}  // namespace

void GameItem::LoadData() {
    if (!JsonData) LoadJsonData();
    if (!GameItemExtensionData) LoadGameItemExtension();
    if (JsonData || GameItemExtensionData) return;
    Log::Warning(
        "When loading game item from resources, corresponding JSON or GameItemExtension should be present. Either "
        "disable the Load From Resources option or check the file exists : {}[_Extension]",
        ItemPath(*this));
}

void GameItem::LoadJsonData() {
    if (!JsonData) JsonData = LoadJsonDataFile(ItemPath(*this));
    if (JsonData) ParseJsonData(*JsonData);
}

std::shared_ptr<const Node> GameItem::LoadJsonGameData() {
    if (!JsonGameData) JsonGameData = LoadJsonDataFile(ItemPath(*this, "_GameData_"));
    if (JsonGameData) ParseJsonGameData(*JsonGameData);
    return JsonGameData;
}

std::shared_ptr<const Node> GameItem::LoadJsonDataFile(const std::string& path) {
    return GameManager::LoadResourceData(path, true);
}

void GameItem::LoadGameItemExtension() {
    GameItemExtensionData = GameManager::LoadResource<GameItemExtension>(ItemPath(*this) + "_Extension", true);
}

}  // namespace kerbside
