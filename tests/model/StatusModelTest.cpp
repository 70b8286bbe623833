// The status block: the upper bound on every write path but increments, index access, taking
// points back, the total and the JSON form.
#include <gtest/gtest.h>

#include "model/StatusModel.h"

namespace {

// Pins the limits of the status block, its index access and its JSON form. Setters, indexed writes
// and JSON reading cut a value at 99999999, but let negatives through; increments are not cut.
// Indexes 0 to 3 stand for hp, attack, defense and speed, and reading at any of the other indexes
// tried here, even -1, gives luck.
TEST(StatusModelTest, BoundsAndIndexes) {
    auto s = StatusModel::create();
    s->setHp(100000000);
    s->setAttack(-5);
    EXPECT_EQ(s->getHp(), 99999999);
    EXPECT_EQ(s->getAttack(), -5);

    s->setHp(99999995);
    EXPECT_TRUE(s->incrementFromIndex(0, 10));
    EXPECT_EQ(s->getHp(), 100000005);  // no bound on this path

    s->setLuck(7);
    for (int index : {4, 9, -1}) EXPECT_EQ(s->getFromIndex(index), 7) << index;
    s->setFromIndex(2, 7);
    EXPECT_EQ(s->getDefense(), 7);
    EXPECT_EQ(s->getSpeed(), 0);
    s->setFromIndex(3, 200000000);
    EXPECT_EQ(s->getSpeed(), 99999999);
}

TEST(StatusModelTest, DecrementTakesWhatIsThere) {
    struct Case {
        int before, amount, taken, after;
    };
    // The return value is what was really taken, at most what is there: 3 less 5 takes 3 and
    // leaves 0. A value already below zero gives nothing and is left as it is, not raised to 0.
    const Case cases[] = {{3, 5, 3, 0}, {0, 5, 0, 0}, {-2, 5, 0, -2}, {8, 5, 5, 3}};
    for (const Case& c : cases) {
        auto s = StatusModel::create();
        s->setAttack(c.before);
        EXPECT_EQ(s->decrementFromIndex(1, c.amount), c.taken) << c.before;
        EXPECT_EQ(s->getAttack(), c.after) << c.before;
    }
}

TEST(StatusModelTest, JsonFormAndTotal) {
    auto s = StatusModel::create();
    s->setHp(100);
    s->setAttack(10);
    s->setDefense(10);
    s->setSpeed(5);
    s->setLuck(1);
    s->setCoinMul(100);
    // 100 + 10 + 10 + 5 + 1 = 126, so the coin value of 100 is not part of the total.
    EXPECT_EQ(s->getTotal(), 126);

    auto copy = StatusModel::create();
    copy->setJsonStringToModel(s->putModelToJsonString());
    EXPECT_EQ(copy->putModelToJsonString(), s->putModelToJsonString());
    EXPECT_EQ(copy->getCoinMul(), 100);

    struct Case {
        const char* text;
        int hp, attack, coin;
    };
    const Case cases[] = {
        {R"({"hp":150,"atk":"12"})", 150, 0, 0},  // a string is not an integer
        {"not json", 0, 0, 0},
        {R"({"coin":250000000,"atk":null})", 0, 0, 99999999},
    };
    for (const Case& c : cases) {
        // The same object is reused on purpose: the hp of 150 from the first text has to be gone
        // after the second, which shows that unreadable text resets the values instead of keeping
        // them.
        s->setJsonStringToModel(c.text);
        EXPECT_EQ(s->getHp(), c.hp) << c.text;
        EXPECT_EQ(s->getAttack(), c.attack) << c.text;
        EXPECT_EQ(s->getDefense(), 0) << c.text;  // values not named are overwritten
        EXPECT_EQ(s->getCoinMul(), c.coin) << c.text;
    }
}

}  // namespace
