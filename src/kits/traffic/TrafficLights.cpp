/*
 * Turns elapsed time into the signal states of one junction: a single clock picks the active phase
 * and its colour, and each signal is rewritten on every call.
 */
#include "kits/traffic/TrafficLights.h"

#include <cmath>

namespace kerbside {

void TrafficLights::Advance(float seconds, LaneNetwork& graph) {
    if (phases.empty()) return;
    const float phaseSeconds = greenSeconds + yellowSeconds + clearSeconds;
    // With two phases of 25 + 5 + 2 seconds the clock wraps at 64; at 60, phase 1 is 28 seconds
    // in, so yellow.
    clock = std::fmod(clock + seconds, phaseSeconds * static_cast<float>(phases.size()));
    const int active = static_cast<int>(clock / phaseSeconds);
    const float into = clock - static_cast<float>(active) * phaseSeconds;
    const Signal shown = into < greenSeconds                   ? Signal::Green
                         : into < greenSeconds + yellowSeconds ? Signal::Yellow
                                                               : Signal::Red;
    for (size_t phase = 0; phase < phases.size(); ++phase)
        for (int signal : phases[phase])
            graph.SetSignal(signal, static_cast<int>(phase) == active ? shown : Signal::Red);
}

}  // namespace kerbside
