#pragma once
// A test that builds game scenes headless: a profile of its own, the committed and the generated
// content on the search paths, and a fresh director and scene-file cache, all put back afterwards.

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/file_utils.h"
#include "engine/studio/cs_loader.h"
#include "tests/common/profile_fixture.h"

namespace common::testing {

class ContentTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(std::string(SOLITAIRE_SOURCE_DIR) + "/res");
        engine::FileUtils::getInstance()->addSearchPath(SOLITAIRE_GENERATED_RES, true);
        engine::CSLoader::purgeCache();
        engine::Director::reset();
    }

    void TearDown() override {
        engine::Director::reset();
        engine::EventChannel::getInstance()->clear();
        engine::CSLoader::purgeCache();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        ProfileTest::TearDown();
    }

  private:
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace common::testing
