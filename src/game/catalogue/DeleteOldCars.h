#pragma once

#include "game/gamestructure/Singleton.h"

namespace kerbside {

/// Once after each update of the game, deletes the downloaded car files and the shared car dependency and marks every
/// downloadable car as not downloaded, so that cars are fetched again in their new builds.
class DeleteOldCars : public SingletonPersistant<DeleteOldCars> {
public:
    static void Describe(Type<DeleteOldCars>&) {}
    static inline Ref<DeleteOldCars> _inst;

protected:
    void GameSetup() override;

private:
    void OnStart() override;
    Task DeleteCars();
};

}  // namespace kerbside
