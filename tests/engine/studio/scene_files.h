#pragma once
// A fixture for tests of scene files: a fresh temporary directory in front of the search paths, a
// fresh director and an empty document cache, and a way to read what the engine logged.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/studio/cs_loader.h"

namespace engine {

class SceneFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("studio-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
        savedSearchPaths_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(dir_.string(), true);
        CSLoader::purgeCache();
        Director::reset();
    }

    void TearDown() override {
        Director::reset();
        CSLoader::purgeCache();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        std::filesystem::remove_all(dir_);
    }

    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    // What the engine wrote to its log while `run` ran.
    static std::string logOf(const std::function<void()>& run) {
        ::testing::internal::CaptureStderr();
        run();
        return ::testing::internal::GetCapturedStderr();
    }

    std::filesystem::path dir_;

  private:
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace engine
