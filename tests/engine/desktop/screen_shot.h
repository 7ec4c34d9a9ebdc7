#pragma once
// A scene drawn by a window into a PNG for a person to look at, and one of its pixels read back at a
// design point (1280 x 720, y up) for the test to check.

#include <SDL_image.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/desktop/sdl_window.h"

namespace engine::testing {

inline SDL_Color shootAndReadPixel(SdlWindow& window, Node* scene, const std::string& file, int x, int y) {
    window.requestScreenshot(file);
    window.present(scene);
    EXPECT_EQ(window.screenshotResult(), SdlWindow::Screenshot::Written) << file;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return {};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!picture || x < 0 || y < 0 || x >= picture->w || y >= picture->h) return {};
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + (picture->h - 1 - y) * picture->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::testing
