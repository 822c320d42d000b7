#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

class Text;
class Toggle;

/// A choice of one option, shown in `caption`. A tap opens a copy of `list` (an inactive template below the
/// drop-down) over everything else, with one copy of `item` (a toggle in the list, with a Text below it) per option;
/// picking one, or tapping outside the list, closes it. Setting the value from code raises `onValueChanged` when it
/// changes.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value when it is still an option, and otherwise picks the first.
    void SetOptions(std::vector<std::string> values);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Event<int>& OnValueChanged() { return onValueChanged; }

    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(shownList); }

    void OnPointerClick(PointerData& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Set(int index, bool notify);
    void ShowCaption();
    Object& MakeBlocker(Object& canvas);
    void FillList(Object& list);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Object> list;
    Ref<Toggle> item;
    Event<int> onValueChanged;

    Ref<Object> shownList;
    Ref<Object> blocker;
};

}  // namespace kerbside
