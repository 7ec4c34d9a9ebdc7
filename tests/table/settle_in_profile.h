#pragma once
// A level's result settled in the player's own profile and goods, as the table's controller settles
// it, for tests that look at what the profile holds afterwards.

#include "common/goods_store.h"
#include "table/control/level_result.h"
#include "table/profile_table_records.h"

namespace table::testing {

inline LevelResult settleInProfile(const LevelOutcome& outcome, int now) {
    ProfileTableRecords records;
    return settleLevelResult(outcome, records, common::playerGoods(), now);
}

}  // namespace table::testing
