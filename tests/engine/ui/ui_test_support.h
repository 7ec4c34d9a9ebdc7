#pragma once
// What the widget tests share: a fresh director running an empty scene, a temporary content
// directory on the search paths, and the few bytes of a PNG header that give an image its size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"
#include "engine/ui/texture.h"
#include "tests/engine/services/temp_dir.h"

namespace engine::test {

// Texture sizes are read from the PNG header alone, so a header is image enough.
inline std::string pngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return bytes;
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::reset();
        RefPtr<Scene> scene = Scene::create();
        scene_ = scene.get();
        Director::getInstance()->runWithScene(scene);
        FileUtils::getInstance()->addSearchPath(content_.path(), true);
    }
    void TearDown() override {
        Director::reset();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        TextureCache::getInstance()->removeAllTextures();
    }

    void writeFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::path path = content_.file(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void writeImage(const std::string& name, uint32_t width, uint32_t height) const {
        writeFile(name, pngHeader(width, height));
    }
    static void advance(double seconds) { HeadlessLoop::advance(seconds); }

    testing::TempDir content_;
    std::vector<std::string> savedSearchPaths_ = FileUtils::getInstance()->getSearchPaths();
    Scene* scene_ = nullptr;
};

}  // namespace engine::test
