#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace kerbside {

template <class T>
class Type;
class GameItem;
class GameItemContextBase;
class IBaseGameItemManager;

/// How a component names the item it shows or acts on: the manager's selected item, a fixed number, the item a
/// button grid is making a button for, or whatever item another component is bound to.
class GameItemContext {
public:
    enum class ContextModeType { Selected, ByNumber, FromLoop, Reference };

    static void Describe(Type<GameItemContext>& type);

    ContextModeType ContextMode = ContextModeType::Selected;
    /// For ByNumber.
    int Number = 0;
    /// Whether the owning component redraws on changes.
    bool ReactToChanges = true;
    /// For Reference.
    Ref<GameItemContextBase> ReferencedGameItemContextBase;

    /// The item this context names in `manager`, or null. `gameObjectName` only names the caller.
    static GameItem* GetGameItemFromContextReference(const GameItemContext& context, IBaseGameItemManager* manager,
                                                     const std::string& gameObjectName);
    /// The first mode along a chain of references that is not Reference; Reference when the chain breaks.
    ContextModeType GetReferencedContextMode() const;
};

}  // namespace kerbside
