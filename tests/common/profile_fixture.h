#pragma once
// A player profile of its own for each test: a settings store in a fresh directory, installed as the
// game's store, and a clock that the test may set. relaunch() reopens the same file, as the next run
// of the game would, with the host's purchase reports taken into it as the game's start-up takes them.

#include <gtest/gtest.h>

#include "common/base/clock.h"
#include "common/goods_store.h"
#include "engine/services/settings_store.h"
#include "tests/engine/services/temp_dir.h"

namespace common::testing {

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override { relaunch(); }
    void TearDown() override {
        engine::SettingsStore::setInstance(nullptr);
        setClock(std::nullopt);
    }

    void relaunch() {
        engine::SettingsStore::setInstance(nullptr);  // closes the file before it opens again
        auto store = engine::SettingsStore::open(dir_.file(engine::SettingsStore::kFileName));
        ASSERT_NE(store, nullptr);
        engine::SettingsStore::setInstance(std::move(store));
        acceptPurchaseReports();
    }

    engine::SettingsStore& store() { return *engine::SettingsStore::getInstance(); }

    engine::testing::TempDir dir_;
};

}  // namespace common::testing
