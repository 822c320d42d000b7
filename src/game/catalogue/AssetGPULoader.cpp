#include "game/catalogue/AssetGPULoader.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"

namespace kerbside {

void AssetGPULoader::Describe(Type<AssetGPULoader>&) {}

void AssetGPULoader::OnCreate() { renderers = Object::FindAllOfType<MeshRenderer>(); }

void AssetGPULoader::OnStart() {
    if (!Engine::Current().Find<Renderer>()) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // The main material: the one that every slot without a material of its own draws with.
        const Asset<Material> main = renderer->SlotMaterial("");
        if (main && main->texture) (void)main->texture->GlName();
    }
}

}  // namespace kerbside
