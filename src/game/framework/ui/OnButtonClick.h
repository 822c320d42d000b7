#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// A component that turns a tap on the button of its object into one operation.
class OnButtonClick : public Component {
public:
    static void Describe(Type<OnButtonClick>& type);
    virtual void OnClick() = 0;

protected:
    void OnStart() override;
};

}  // namespace kerbside
