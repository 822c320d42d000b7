/*
 * Resolves a context to an item, or to the mode that decides which item it is. Both routes must
 * cope with references to other components. The item lookup passes the question on to the
 * referenced component's GetGameItem, while the mode lookup walks the chain itself through each
 * component's Context.
 */
#include "game/gamestructure/items/GameItemContext.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/components/GameItemContextBase.h"
#include "game/gamestructure/managers/GameItemManager.h"

namespace kerbside {

void GameItemContext::Describe(Type<GameItemContext>& type) {
    type.Field("ContextMode", &GameItemContext::ContextMode)
        .Field("Number", &GameItemContext::Number)
        .Field("ReactToChanges", &GameItemContext::ReactToChanges)
        .Field("ReferencedGameItemContextBase", &GameItemContext::ReferencedGameItemContextBase);
}

// A missing manager, or an empty reference, gives null. In Reference mode the manager argument is
// not used.
GameItem* GameItemContext::GetGameItemFromContextReference(const GameItemContext& context,
                                                           IBaseGameItemManager* manager, const std::string&) {
    switch (context.ContextMode) {
        case ContextModeType::Selected: return manager ? manager->BaseSelected() : nullptr;
        case ContextModeType::ByNumber: return manager ? manager->BaseGetItem(context.Number) : nullptr;
        case ContextModeType::FromLoop: return manager ? manager->BaseEnumeratorCurrent() : nullptr;
        case ContextModeType::Reference:
            return context.ReferencedGameItemContextBase ? context.ReferencedGameItemContextBase->GetGameItem()
                                                         : nullptr;
    }
    return nullptr;
}

GameItemContext::ContextModeType GameItemContext::GetReferencedContextMode() const {
    // At most 64 contexts are examined, this one included. A concrete mode behind 63 references is
    // found; behind 64 the result is Reference.
    const GameItemContext* context = this;
    // A chain that loops back on itself would never end; it counts as broken.
    for (int hops = 0; hops < 64; ++hops) {
        if (context->ContextMode != ContextModeType::Reference) return context->ContextMode;
        if (!context->ReferencedGameItemContextBase) return ContextModeType::Reference;
        context = &context->ReferencedGameItemContextBase->Context;
    }
    return ContextModeType::Reference;
}

}  // namespace kerbside
