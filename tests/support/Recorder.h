#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// What happened, in order, as "Label.Hook": tests compare it against the order that the engine promises.
inline std::vector<std::string> journal;

inline void Note(std::string entry) { journal.push_back(std::move(entry)); }

/// The entries that begin with any of `prefixes`, in order.
inline std::vector<std::string> JournalOf(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> kept;
    for (const std::string& entry : journal) {
        for (const std::string_view prefix : prefixes) {
            if (entry.starts_with(prefix)) {
                kept.push_back(entry);
                break;
            }
        }
    }
    return kept;
}

/// Notes every lifecycle and per-frame hook, labelled with its `label` or else its object's name.
class Recorder : public Component {
public:
    static void Describe(Type<Recorder>& type) {
        type.Field("label", &Recorder::label)
            .Field("frames", &Recorder::frames)
            .Field("steps", &Recorder::steps)
            .Method("Note", &Recorder::NoteCall)
            .Method("Ping", &Recorder::Ping);
    }

    std::string Label() const { return label.empty() ? Name() : label; }
    void Write(std::string_view what) const { Note(Label() + "." + std::string(what)); }

    void NoteCall(std::string what) { Write(what); }
    void Ping() { Write("Ping"); }

    std::string label;
    bool frames = false;  ///< also note OnFrame and OnLateFrame
    bool steps = false;   ///< also note OnPhysicsStep

protected:
    void OnCreate() override { Write("Create"); }
    void OnEnable() override { Write("Enable"); }
    void OnStart() override { Write("Start"); }
    void OnDisable() override { Write("Disable"); }
    void OnDestroy() override { Write("Destroy"); }
    void OnPhysicsStep() override {
        if (steps) Write("PhysicsStep");
    }
    void OnFrame() override {
        if (frames) Write("Frame");
    }
    void OnLateFrame() override {
        if (frames) Write("LateFrame");
    }
    void OnApplicationQuit() override { Write("Quit"); }
};

/// Notes the device steps of each frame, as "Device.Step".
class DeviceRecorder : public System {
public:
    void BeginFrame() override { Note("Device.Input"); }
    void StepPhysics(float) override { Note("Device.Solve"); }
    void Animate() override { Note("Device.Animate"); }
    void AfterLateFrame() override { Note("Device.AfterLate"); }
    void Draw() override { Note("Device.Draw"); }
};

}  // namespace kerbside
