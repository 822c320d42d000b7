#pragma once

#include <string>

namespace kerbside {

/// Something that happened, announced on the Messenger. Listeners are found by `Name`, the class's own name.
class BaseMessage {
public:
    enum class SendModeType { SendToAll, SendToFirst };

    BaseMessage() = default;
    BaseMessage(const BaseMessage&) = default;
    BaseMessage& operator=(const BaseMessage&) = default;
    virtual ~BaseMessage() = default;

    /// "LevelChangedMessage". Derived from the run-time type, so it is right only after construction.
    std::string Name() const;
    SendModeType SendMode = SendModeType::SendToAll;

    void DontShowInEditorLog() const {}
    /// One line describing the message's fields.
    virtual std::string ToString() const { return Name(); }
};

/// A message without data.
class DummyMessage : public BaseMessage {};

}  // namespace kerbside
