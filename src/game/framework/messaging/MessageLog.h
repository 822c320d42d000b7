#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace kerbside {

/// A diagnostic journal of the message bus: who subscribed, unsubscribed and sent what, with counts per message
/// name. Nothing in the game writes to it while it plays; a developer sets `MessageLogHandler::Log` to watch the bus.
///
///     MessageLogHandler::Log = MessageLog::Create();
///     MessageLogHandler::AddLogEntry(LogEntryType::Send, "LevelEndedMessage", "won", "");
enum class LogEntryType { AddListener, RemoveListener, Send };

struct MessageLogEntry {
    LogEntryType logEntryType = LogEntryType::Send;
    DateTime Time;  // local date and time the entry was made
    std::string MessageType;
    std::string Contents;
    std::string Message;
    std::string StackTrace;  // the calling frames when the entry was made, one a line
};

struct MessageStatistics {
    int MessageCount = 0;  // messages sent
    int HandlerCount = 0;  // listeners now subscribed
};

class MessageLog {
public:
    /// The log loaded as the resource "MessageLog" when there is one, else a new, empty log.
    static std::shared_ptr<MessageLog> Create();

    void AddLogEntry(MessageLogEntry entry);
    void Clear();
    /// What a newly enabled log does: rebuilds the statistics from the entries it holds.
    void RebuildStatistics();

    std::vector<MessageLogEntry> LogEntries;
    bool ClearOnPlay = true;
    std::function<void(const MessageLogEntry&)> LogEntryAdded;
    std::map<std::string, MessageStatistics> Statistics;  // by message name

private:
    void Count(const MessageLogEntry& entry);
};

struct MessageLogHandler {
    static inline std::shared_ptr<MessageLog> Log;

    /// Adds an entry with the current stack trace when a log is set.
    static void AddLogEntry(LogEntryType logEntryType, std::string messageType, std::string contents,
                            std::string message);
};

}  // namespace kerbside
