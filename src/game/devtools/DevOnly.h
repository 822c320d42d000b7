#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Whether this run was started for development (`--dev`): only then do test scenes, cheats and their keys work.
bool IsDevelopmentRun();

/// Keeps developer things out of a player's way. On a test scene's root, a run without `--dev` leaves for
/// `leaveTo`; elsewhere (a tile, a button) its object is hidden.
class DevOnly : public Component {
public:
    static void Describe(Type<DevOnly>& type);

    std::string leaveTo;

private:
    void OnCreate() override;
};

}  // namespace kerbside
