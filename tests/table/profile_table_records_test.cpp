// The table's records in the profile: the counts it keeps stop at the largest int, which a store
// edited by hand may hold.

#include "table/profile_table_records.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace {

using common::testing::ProfileTest;

// Each row pairs a profile key with the call that raises the count stored under it. The test
// stores INT_MAX, makes the call and reads the key back. One ProfileTableRecords, built before any
// of the values are stored, serves all the rows, so a count remembered from its construction would
// fail here.
struct Count {
    const char* what;
    std::string key;
    // The calls that return the new count check it inside the lambda; the other two are judged by
    // the stored value alone.
    std::function<void(ProfileTableRecords&)> add;
};

TEST_F(ProfileTest, CountsStopAtTheLargestInt) {
    const Count counts[] = {
        {"attempts", common::key::kLevelTimes.at(1).name,
         [](ProfileTableRecords& r) { EXPECT_EQ(r.startAttempt(1), INT_MAX); }},
        {"colour matches", std::string(common::key::kColorMatches.name),
         [](ProfileTableRecords& r) { EXPECT_EQ(r.addColourMatch(), INT_MAX); }},
        {"levels given up", std::string(common::key::kFailedTimes.name),
         [](ProfileTableRecords& r) { r.countLevelGivenUp(); }},
        {"given up with fireworks", std::string(common::key::kRocketGiftFailedTimes.name),
         [](ProfileTableRecords& r) { r.countLevelGivenUpWithFireworks(); }},
    };
    ProfileTableRecords records;
    for (const Count& count : counts) {
        SCOPED_TRACE(count.what);
        common::setDefaultInt(count.key, INT_MAX);
        count.add(records);
        EXPECT_EQ(common::getDefaultInt(count.key, 0), INT_MAX);
    }
}

}  // namespace
