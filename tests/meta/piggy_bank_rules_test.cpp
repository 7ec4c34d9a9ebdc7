// When the piggy bank can be bought, what its dialog and the map's button show, and when the button is
// there at all.

#include "meta/piggy_bank_rules.h"

#include <gtest/gtest.h>

namespace piggy {
namespace {

TEST(PiggyBankLook, BuyableFrom300FullAt600AndIntroducedOnce) {
    struct Case {
        int coins;
        bool introduced;
        bool onTable;
        BankLook look;
    };
    // Each threshold is tried from both sides: 299 and 300 for buyable, 599 and 600 for full. Row
    // 101 is expected only over the table with a bank that is buyable but not yet full, so 600
    // coins there go back to row 100. The introduction is expected only for the bank not yet
    // introduced.
    const Case cases[] = {
        {0, false, false, {false, false, true, 100}},
        {299, true, false, {false, false, false, 100}},
        {300, true, false, {true, false, false, 100}},
        {300, true, true, {true, false, false, 101}},  // over the table a bank worth buying says so
        {599, true, true, {true, false, false, 101}},
        {299, true, true, {false, false, false, 100}},
        {600, true, true, {true, true, false, 100}},
        {600, true, false, {true, true, false, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.coins << " coins, introduced " << c.introduced << ", table " << c.onTable);
        const BankLook look = bankLook(c.coins, c.introduced, c.onTable);
        // The fields are compared one by one, so a failure names the one that differs.
        EXPECT_EQ(look.buyable, c.look.buyable);
        EXPECT_EQ(look.full, c.look.full);
        EXPECT_EQ(look.introduction, c.look.introduction);
        EXPECT_EQ(look.explanationRow, c.look.explanationRow);
    }
}

// At 600 the coin moves 69 to the left, from 104.91 to 35.91, while the number moves 33 to the
// right, from 54.39 to 87.39. The coin keeps its height.
TEST(PiggyButton, AFullBankSaysFullWithTheCoinMovedLeft) {
    const ButtonLook filling = buttonLook(599);
    EXPECT_FALSE(filling.full);
    EXPECT_FLOAT_EQ(filling.goldAt.x, 104.91f);
    EXPECT_FLOAT_EQ(filling.numberAt.x, 54.39f);
    const ButtonLook full = buttonLook(600);
    EXPECT_TRUE(full.full);
    EXPECT_FLOAT_EQ(full.goldAt.x, 35.91f);
    EXPECT_FLOAT_EQ(full.numberAt.x, 87.39f);
    EXPECT_FLOAT_EQ(full.goldAt.y, filling.goldAt.y);
}

// Either flag is enough on its own; the button is hidden when both are false.
TEST(PiggyButton, ShownOnceLevelSixIsPassedOrTheMapOfferedTheBank) {
    EXPECT_FALSE(buttonShown(false, false));
    EXPECT_TRUE(buttonShown(true, false));
    EXPECT_TRUE(buttonShown(false, true));
}

}  // namespace
}  // namespace piggy
