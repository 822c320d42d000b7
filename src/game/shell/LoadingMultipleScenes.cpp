/*
 * Level starts pass through a static queue: LoadScenes fills it and opens the loading screen, and
 * LoadLevels later empties it into the scene loader.
 */
#include "game/shell/LoadingMultipleScenes.h"

#include "engine/scene/Scenes.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside {

void LoadingMultipleScenes::LoadScenes(const std::vector<std::string>& sceneNames) {
    LastLevelScenes = sceneNames;
    m_SceneNamesPendingLoad.insert(m_SceneNamesPendingLoad.end(), sceneNames.begin(), sceneNames.end());
    Scenes::Load(std::string(SceneLoaderName));
}

void LoadingMultipleScenes::LoadLevels(bool isAsync) {
    std::vector<std::shared_ptr<SceneLoad>> operations;
    bool first = true;
    while (!m_SceneNamesPendingLoad.empty()) {
        // Only the first load is single, replacing what is there; a later single load would throw
        // out the level scenes loaded before it.
        const std::shared_ptr<SceneLoad> load =
            Scenes::Load(m_SceneNamesPendingLoad.front(), first ? LoadMode::Single : LoadMode::Additive);
        m_SceneNamesPendingLoad.pop_front();
        first = false;
        if (!isAsync) continue;
        load->allowActivation = false;
        operations.push_back(load);
    }
    if (isAsync && LoadingVisualiser::instance) LoadingVisualiser::instance->PassLoader(std::move(operations));
}

}  // namespace kerbside
