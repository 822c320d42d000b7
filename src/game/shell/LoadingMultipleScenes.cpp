#include "game/shell/LoadingMultipleScenes.h"

#include "engine/scene/Scenes.h"

namespace kerbside {

void LoadingMultipleScenes::LoadScenes(const std::vector<std::string>& sceneNames) {
    LastLevelScenes = sceneNames;
    m_SceneNamesPendingLoad.insert(m_SceneNamesPendingLoad.end(), sceneNames.begin(), sceneNames.end());
    Scenes::Load(std::string(SceneLoaderName));
}

void LoadingMultipleScenes::LoadLevels(bool) {
    bool first = true;
    while (!m_SceneNamesPendingLoad.empty()) {
        Scenes::Load(m_SceneNamesPendingLoad.front(), first ? LoadMode::Single : LoadMode::Additive);
        m_SceneNamesPendingLoad.pop_front();
        first = false;
    }
}

}  // namespace kerbside
