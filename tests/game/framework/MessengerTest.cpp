/*
 * Sends small messages through a Messenger and compares a shared journal with the expected order
 * of calls. Queued messages wait for ProcessQueue, whereas TriggerMessage delivers at once.
 * Handlers may change the listener list, queue more messages or throw while a delivery is running,
 * and the tests fix what happens then. The last test covers the message log, a global that has to
 * be set before it records anything and is dropped again at the end.
 */
#include "game/framework/messaging/Messenger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/messaging/MessageLog.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

struct PingMessage : BaseMessage {
    explicit PingMessage(int number = 0) : number(number) {}
    int number;
};
struct PongMessage : BaseMessage {};

/// Writes what it hears into a shared journal.
struct Ear : Referable {
    Ear(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    bool Hear(PingMessage& message) {
        journal.push_back(name + std::to_string(message.number));
        // Runs after the journal entry, so a handler that throws here has still been recorded.
        if (onHear) onHear(message);
        return true;
    }
    // Makes a new delegate on every call. Removal by such a copy works, so delegates must compare
    // by owner and method, not by identity.
    MessageListenerDelegate Handler() { return {*this, &Ear::Hear}; }

    std::string name;
    // One journal for several ears keeps a single order across all of them; it must outlive them.
    std::vector<std::string>& journal;
    std::function<void(PingMessage&)> onHear;
};

class MessengerTest : public testing::Test {
protected:
    // Declared before the ears, so it is built before and destroyed after the objects that refer
    // to it.
    std::vector<std::string> journal;
    Messenger messenger;
    Ear a{"a", journal}, b{"b", journal}, c{"c", journal};
};

TEST_F(MessengerTest, NamesAMessageByItsClass) { EXPECT_EQ(PingMessage().Name(), "PingMessage"); }

TEST_F(MessengerTest, DropsAKindThatNeverHadAListenerWhenQueued) {
    EXPECT_FALSE(messenger.QueueMessage(std::make_shared<PingMessage>(1)));
    messenger.AddListener<PingMessage>(a.Handler());
    // The message was refused when it was queued, so a listener added afterwards has nothing to
    // hear.
    messenger.ProcessQueue();
    EXPECT_TRUE(journal.empty());

    messenger.RemoveListener<PingMessage>(a.Handler());
    // Once the kind has had a listener it is accepted, even though none is left; the drain then
    // calls nobody.
    EXPECT_TRUE(messenger.QueueMessage(std::make_shared<PingMessage>(2)));
    messenger.ProcessQueue();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessengerTest, CallsInOrderOfAddingAndTwiceForATwiceAddedHandler) {
    messenger.AddListener<PingMessage>(b.Handler());
    messenger.AddListener<PingMessage>(a.Handler());
    messenger.AddListener<PingMessage>(b.Handler());
    messenger.QueueMessage(std::make_shared<PingMessage>(1));
    messenger.ProcessQueue();
    EXPECT_THAT(journal, testing::ElementsAre("b1", "a1", "b1"));
}

TEST_F(MessengerTest, ListChangesDuringADeliveryAffectThatDelivery) {
    messenger.AddListener<PingMessage>(a.Handler());
    messenger.AddListener<PingMessage>(b.Handler());
    a.onHear = [&](PingMessage& message) {
        if (message.number == 1) messenger.RemoveListener<PingMessage>(a.Handler());
        if (message.number == 2) messenger.AddListener<PingMessage>(c.Handler());
    };
    messenger.QueueMessage(std::make_shared<PingMessage>(1));
    messenger.ProcessQueue();
    EXPECT_THAT(journal, testing::ElementsAre("a1"));  // b moved into a's place and was passed over

    // The list is now b, a, because a went away and came back at the end. While a hears message 2
    // it adds c behind itself, and the running delivery still gets there.
    messenger.AddListener<PingMessage>(a.Handler());
    journal.clear();
    messenger.QueueMessage(std::make_shared<PingMessage>(2));
    messenger.ProcessQueue();
    EXPECT_THAT(journal, testing::ElementsAre("b2", "a2", "c2"));
}

TEST_F(MessengerTest, AMessageQueuedDuringTheDrainComesAfterThoseWaiting) {
    messenger.AddListener<PingMessage>(a.Handler());
    a.onHear = [&](PingMessage& message) {
        // Message 3 joins the queue behind 2 and is still delivered by the same ProcessQueue call.
        if (message.number == 1) messenger.QueueMessage(std::make_shared<PingMessage>(3));
    };
    messenger.QueueMessage(std::make_shared<PingMessage>(1));
    messenger.QueueMessage(std::make_shared<PingMessage>(2));
    messenger.ProcessQueue();
    EXPECT_THAT(journal, testing::ElementsAre("a1", "a2", "a3"));
}

TEST_F(MessengerTest, SendToFirstStopsAtTheFirstHandlerThatTookIt) {
    messenger.AddListener<PingMessage>(a.Handler());
    messenger.AddListener<PingMessage>(b.Handler());
    PingMessage message(1);
    message.SendMode = BaseMessage::SendModeType::SendToFirst;
    // The result tells whether a handler took the message: a returned true, so b is not asked. A
    // kind without listeners gives false.
    EXPECT_TRUE(messenger.TriggerMessage(message));
    EXPECT_THAT(journal, testing::ElementsAre("a1"));
    PongMessage unheard;
    EXPECT_FALSE(messenger.TriggerMessage(unheard));
}

TEST_F(MessengerTest, AHandlerWhoseOwnerIsGoneIsNeverCalled) {
    auto gone = std::make_unique<Ear>("gone", journal);
    messenger.AddListener<PingMessage>(gone->Handler());
    // The listener is still registered when its owner goes. The delegate has to notice this
    // through Referable, or the drain would call into a destroyed object.
    gone.reset();
    messenger.QueueMessage(std::make_shared<PingMessage>(1));
    messenger.ProcessQueue();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessengerTest, AFailingHandlerLeavesTheRestOfTheQueueForTheNextDrain) {
    messenger.AddListener<PingMessage>(a.Handler());
    a.onHear = [](PingMessage& message) {
        if (message.number == 1) throw std::runtime_error("broken");
    };
    messenger.QueueMessage(std::make_shared<PingMessage>(1));
    messenger.QueueMessage(std::make_shared<PingMessage>(2));
    // The exception passes through ProcessQueue, but message 1 has already left the queue. The
    // second drain therefore starts with 2 and does not fail again.
    EXPECT_THROW(messenger.ProcessQueue(), std::runtime_error);
    messenger.ProcessQueue();
    EXPECT_THAT(journal, testing::ElementsAre("a1", "a2"));
}

using MessageLogTest = SceneTest;

TEST_F(MessageLogTest, CountsListenersAndSendsPerMessageAndTellsItsWatcher) {
    MessageLogHandler::AddLogEntry(LogEntryType::Send, "Ping", "", "");  // no log set: nothing happens
    MessageLogHandler::Log = MessageLog::Create();
    std::vector<std::string> heard;
    MessageLogHandler::Log->LogEntryAdded = [&](const MessageLogEntry& entry) { heard.push_back(entry.MessageType); };

    MessageLogHandler::AddLogEntry(LogEntryType::AddListener, "Ping", "", "");
    MessageLogHandler::AddLogEntry(LogEntryType::AddListener, "Ping", "", "");
    MessageLogHandler::AddLogEntry(LogEntryType::Send, "Ping", "1", "sent");
    MessageLogHandler::AddLogEntry(LogEntryType::RemoveListener, "Ping", "", "");
    MessageLogHandler::AddLogEntry(LogEntryType::Send, "Pong", "", "");

    MessageLog& log = *MessageLogHandler::Log;
    EXPECT_EQ(heard, (std::vector<std::string>{"Ping", "Ping", "Ping", "Ping", "Pong"}));
    // Two listeners added and one removed leave 1; sends are counted apart from them.
    EXPECT_EQ(log.Statistics["Ping"].HandlerCount, 1);
    EXPECT_EQ(log.Statistics["Ping"].MessageCount, 1);
    EXPECT_EQ(log.Statistics["Pong"].MessageCount, 1);
    // Entry 2 is the first Send, after the two AddListener entries.
    EXPECT_FALSE(log.LogEntries[2].StackTrace.empty());

    log.Statistics.clear();
    // Replays the kept entries, so the same counts come back after the statistics were emptied.
    log.RebuildStatistics();
    EXPECT_EQ(log.Statistics["Ping"].HandlerCount, 1);
    log.Clear();
    EXPECT_TRUE(log.LogEntries.empty());
    // Log is global and its callback refers to the local heard, so it must not survive this test.
    MessageLogHandler::Log.reset();
}

}  // namespace
}  // namespace kerbside
