#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace kerbside {

class Collider;
struct Collision;

/// A piece of behaviour or data, owned by an Object. A subclass overrides the hooks it needs, names what scenes may set
/// and call in `static void Describe(Type<Subclass>&)` (see Type.h), and is registered with the TypeRegistry.
class Component : public Entity {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor; set up in OnCreate.
    Object& Owner() const { return *owner; }
    const std::string& Name() const { return owner->Name(); }
    bool HasTag(std::string_view tag) const { return owner->HasTag(tag); }
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// True between OnEnable and OnDisable: enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// Runs the task at once up to its first wait. It ends when the object is deactivated or this is destroyed.
    TaskHandle Start(Task task);
    void StopTasks();

    /// Calls after `seconds` of scaled time, on the next frame at the earliest, even if the object is inactive by then.
    void Delay(std::string name, float seconds, std::function<void()> call);
    void Repeat(std::string name, float firstSeconds, float everySeconds, std::function<void()> call);
    void CancelDelayed(std::string_view name);
    void CancelAllDelayed();
    bool IsDelayed(std::string_view name) const;

    const TypeInfo& Info() const final { return *info; }
    std::string Whereabouts() const override;

private:
    friend class Object;
    friend class Stage;
    friend struct Hooks;

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which this component runs.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Everything destroyed along with this can still be used.
    virtual void OnDestroy() {}

    // These three strike the type off the frame loop's list, so only overriders are visited again.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // Contacts also reach disabled components.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs whichever hooks bring this component in line with its object and its enabled flag.
    void Refresh();
    bool IsOnLiveObject() const { return !dying && owner->IsActive(); }

    Object* owner = nullptr;
    const TypeInfo* info = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
    bool hasTasks = false;
    uint8_t listedHooks = 0;
};

}  // namespace kerbside
