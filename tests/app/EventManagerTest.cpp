// The global mailbox and the battle phase numbers: process-wide singletons, so each test starts
// from a cleared slot.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "app/PhaseManager.h"

namespace tovra {
namespace {

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::getInstance()->clear(); }
    void TearDown() override { EventManager::getInstance()->clear(); }
};

TEST_F(EventManagerTest, EmptySlotReadsZeroZero) {
    EXPECT_EQ(EventManager::getInstance()->getEvent(), (EventManager::Slot{GlobalEvent::NONE, 0}));
}

TEST_F(EventManagerTest, SecondPostBeforeTheReaderReplacesTheFirst) {
    auto* mailbox = EventManager::getInstance();
    // The mailbox itself is under test: events are posted to it directly.
    mailbox->setEvent(13, 0);
    mailbox->setEvent(48, 7);
    EXPECT_EQ(mailbox->getEvent(), (EventManager::Slot{static_cast<GlobalEvent::Event>(48), 7}));
}

TEST_F(EventManagerTest, ReadingLeavesTheEventUntilCleared) {
    auto* mailbox = EventManager::getInstance();
    // Posted directly: the mailbox itself is under test.
    mailbox->setEvent(5, 0);
    // A reader that does not clear sees the event again next frame.
    EXPECT_EQ(mailbox->getEvent().event, 5);
    EXPECT_EQ(mailbox->getEvent().event, 5);
    mailbox->clear();
    EXPECT_EQ(mailbox->getEvent(), EventManager::Slot{});
}

TEST(PhaseManagerTest, ValuesPersistUntilInit) {
    auto* phases = PhaseManager::getInstance();
    phases->setCurrentPhase(3);
    phases->setNextPhase(7);
    EXPECT_EQ(phases->getCurrentPhase(), 3);
    EXPECT_EQ(phases->getNextPhase(), 7);
    phases->init();
    EXPECT_EQ(phases->getCurrentPhase(), 0);
    EXPECT_EQ(phases->getNextPhase(), 0);
}

}  // namespace
}  // namespace tovra
