#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The level-loading screen. So far only its registration: while one lives, a level cannot be paused.
class LoadingVisualiser : public Component {
public:
    /// The first screen of a run; a later one does not replace a live one. Reads as absent once it is gone.
    static inline Ref<LoadingVisualiser> instance;

protected:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace kerbside
