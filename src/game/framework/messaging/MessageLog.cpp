/*
 * Journal entries are counted per message name, stored, and then shown to an optional callback.
 * MessageLogHandler is the static way in: it stamps each entry with the local time and the calling
 * frames before handing it to the current log.
 */
#include "game/framework/messaging/MessageLog.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

std::string CurrentStackTrace() {
    constexpr int MaxFrames = 32;
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);
    // The names come back as one malloc'd block, so a single free releases them and the strings
    // inside must not be freed one by one.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    if (!names) return {};
    std::string trace;
    for (int i = 1; i < count; ++i) trace.append(names.get()[i]).push_back('\n');  // 1: not this function
    return trace;
}

}  // namespace

std::shared_ptr<MessageLog> MessageLog::Create() {
    auto log = std::make_shared<MessageLog>();
    const auto stored = Resources::LoadData("MessageLog");
    if (!stored) return log;
    log->ClearOnPlay = (*stored)["ClearOnPlay"].AsBool(true);
    return log;
}

void MessageLog::AddLogEntry(MessageLogEntry entry) {
    // Counting comes first, as the move on the next line empties the entry.
    Count(entry);
    LogEntries.push_back(std::move(entry));
    // The callback gets a reference into the vector, which holds only until the vector grows; a
    // callback that keeps the entry must copy it.
    if (LogEntryAdded) LogEntryAdded(LogEntries.back());
}

void MessageLog::Clear() { LogEntries.clear(); }

void MessageLog::RebuildStatistics() {
    Statistics.clear();
    for (const MessageLogEntry& entry : LogEntries) Count(entry);
}

void MessageLog::Count(const MessageLogEntry& entry) {
    // The first entry for a name creates its counts at zero. Two adds, a remove and a send leave
    // HandlerCount at 1 and MessageCount at 1.
    MessageStatistics& statistics = Statistics[entry.MessageType];
    switch (entry.logEntryType) {
        case LogEntryType::AddListener: ++statistics.HandlerCount; break;
        case LogEntryType::RemoveListener: --statistics.HandlerCount; break;
        case LogEntryType::Send: ++statistics.MessageCount; break;
    }
}

void MessageLogHandler::AddLogEntry(LogEntryType logEntryType, std::string messageType, std::string contents,
                                    std::string message) {
    // With no log set, the stack walk is skipped.
    if (!Log) return;
    Log->AddLogEntry({.logEntryType = logEntryType,
                      .Time = Time::LocalDate(),
                      .MessageType = std::move(messageType),
                      .Contents = std::move(contents),
                      .Message = std::move(message),
                      .StackTrace = CurrentStackTrace()});
}

}  // namespace kerbside
