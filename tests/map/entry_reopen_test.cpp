// The pop-ups of an entry keep the marks that stop them coming back, and when one of them closes the
// entry level's target panel opens.

#include <gtest/gtest.h>

#include "common/events.h"
#include "tests/common/posted_events.h"
#include "tests/map/entry_fixture.h"

namespace map_testing {
namespace {

using EntryReopenTest = MapEntryTest;

StarList passedUpTo(int last) {
    StarList stars;
    for (int level = 1; level <= last; ++level) stars.emplace_back(level, 1);
    return stars;
}

TEST_F(EntryReopenTest, APopUpOfTheEntryMarksItselfShown) {
    struct Case {
        const char* what;
        int passed;            // levels 1..passed carry a star
        bool rate4, rate8;     // asked before
        common::BoolKey mark;  // set once the pop-up is due
        bool markedAtOnce;     // before the pop-up's wait is over
        const char* shown;     // the dialog that stands in for the panel
    };
    const Case cases[] = {
        {"rating after level 2", 3, false, false, common::key::kRate4, false, "rating"},
        {"rating after level 8", 9, true, false, common::key::kRate8, false, "rating"},
        {"rating after level 12", 13, true, true, common::key::kRate12, false, "rating"},
        {"piggy bank once level 6 is passed", 7, true, true, common::key::kPiggyBankOffered, true,
         "piggy_bank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        giveStars(passedUpTo(c.passed));
        common::setDefaultBool(common::key::kRate4, c.rate4);
        common::setDefaultBool(common::key::kRate8, c.rate8);
        LevelLayer* map = enter(c.passed + 1, false, false);
        ASSERT_NE(map, nullptr);
        advanceTo(0.2);
        EXPECT_EQ(common::getDefaultBool(c.mark), c.markedAtOnce);
        advanceTo(1.0);
        EXPECT_TRUE(common::getDefaultBool(c.mark));
        // The pop-up stands in for the panel until it closes.
        EXPECT_EQ(map->shownDialogName(), c.shown);
        EXPECT_FALSE(map->isTargetOpen());
    }
}

TEST_F(EntryReopenTest, ClosingAPopUpOfTheEntryOpensTheEntryLevelsPanel) {
    struct Case {
        const char* what;
        int passed;
        bool piggyDue;    // level 6 passed and the piggy bank not offered: it pops up
        void (*close)();  // posts the closing
        int entryLevel;
        int targetLevel;  // 0: no panel
    };
    const Case cases[] = {
        {"the rating prompt", 3, false, &post<events::PopUpClosed>, 4, 4},
        {"the piggy bank the entry opened", 7, true, &post<events::PiggyBankClosed>, 8, 8},
        {"a piggy bank the player opened", 3, false, &post<events::PiggyBankClosed>, 4, 0},
        {"the rating prompt over a map entered without a level", 3, false, &post<events::PopUpClosed>, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        giveStars(passedUpTo(c.passed));
        // The rating prompt is due unless the piggy bank is: either holds the panel back.
        common::setDefaultBool(common::key::kRate4, c.piggyDue);
        common::setDefaultBool(common::key::kRate8, c.piggyDue);
        LevelLayer* map = enter(c.entryLevel, false, false);
        ASSERT_NE(map, nullptr);
        advanceTo(1.0);
        ASSERT_FALSE(map->isTargetOpen());
        c.close();
        advanceTo(1.1);
        EXPECT_EQ(map->targetLevel(), c.targetLevel);
        EXPECT_EQ(map->isTargetOpen(), c.targetLevel != 0);
    }
}

}  // namespace
}  // namespace map_testing
