/*
 * Switches a value on and off by click or from code, and lets a group keep at most one of its
 * toggles on. A toggle joins its group while enabled and leaves when disabled. Turning one on goes
 * through Set to the group's TurnedOn, which turns the others off through their own SetIsOn.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("Flip", &Toggle::Flip);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }
void Toggle::Flip() { SetIsOn(!isOn); }

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Leaves the old group before `group` is replaced. A toggle that isn't running joins later, in
    // OnEnable.
    if (group && IsRunning()) group->Leave(*this);
    group = value;
    if (group && IsRunning()) group->Join(*this);
}

void Toggle::OnPointerClick(PointerData&) {
    if (!IsInteractable()) return;
    // In a group that must keep one on, a click can't turn off the last. SetIsOn from code isn't
    // held to this.
    if (isOn && group && !group->MaySwitchOff(*this)) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) group->Join(*this);
    ShowValue();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group) group->Leave(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    // The others go off first, so this toggle's listeners find them off already. The others raise
    // their events even when this one is set without notice.
    if (isOn && group && IsRunning()) group->TurnedOn(*this);
    ShowValue();
    if (notify) onValueChanged(isOn);
}

void Toggle::ShowValue() {
    if (checkmark) checkmark->SetActive(isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Method("SetAllOff", &ToggleGroup::SetAllOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    // Walks a copy, because a listener may make toggles join or leave meanwhile.
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle) toggle->SetIsOn(false);
    }
}

void ToggleGroup::OnStart() {
    if (allowSwitchOff || AnyOn() || toggles.empty()) return;
    // With none on, the first to have joined is turned on, and its event is raised.
    toggles.front()->SetIsOn(true);
}

void ToggleGroup::Join(Toggle& toggle) {
    if (std::ranges::find(toggles, Ref<Toggle>(toggle)) == toggles.end()) toggles.emplace_back(toggle);
    // One that joins already on wins over any other.
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    // Also drops references to toggles that are gone.
    std::erase_if(toggles, [&](const Ref<Toggle>& each) { return !each || each.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(const Toggle& toggle) {
    for (const Ref<Toggle>& other : std::vector(toggles)) {
        if (other && other.Get() != &toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    return std::ranges::any_of(toggles, [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

}  // namespace kerbside
