#pragma once

#include <functional>

namespace kerbside {

class Engine;

/// Runs `answer` on the main thread at the start of the next frame, whatever the time scale: how every built-in
/// provider replies, as an outside service would.
void AnswerLater(std::function<void()> answer);

/// Adds the queue of answers to the engine.
void InstallProviders(Engine& engine);

}  // namespace kerbside
