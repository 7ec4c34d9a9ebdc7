// What a reply's picture addresses and links must be before the game stores or opens them.
#include "promo/reply_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace promo {
namespace {

// Two tables pin down what is accepted from a reply: a picture address is reduced to a plain file
// name or to nothing, and a link is accepted or refused as it stands. Neither check repairs its
// input; an unsuitable byte refuses the whole value.
TEST(PictureFileName, KeepsThePlainLastComponentOnly) {
    struct Case {
        std::string imageUrl;
        std::optional<std::string> expected;
    };
    const std::string longest(kMaxPictureNameBytes, 'a');
    const Case cases[] = {
        {"http://host/img/icon_1.png", "icon_1.png"},
        {"a/b/c.png", "c.png"},
        {"c.png", "c.png"},
        {"../x.png", "x.png"},  // the name is cut out of the path, so no ".." survives
        {"http://host/img/" + longest, longest},
        {"http://host/img/" + longest + "a", std::nullopt},
        {"http://host/img/", std::nullopt},
        {"", std::nullopt},
        {"http://host/.", std::nullopt},
        {"http://host/..", std::nullopt},
        {"..", std::nullopt},
        {"..\\x.png", std::nullopt},
        {"http://host/a b.png", std::nullopt},
        {"http://host/icon.png?v=2", std::nullopt},
        {"http://host/icon%2F.png", std::nullopt},
        {"http://host/ic:on.png", std::nullopt},
        {std::string("http://host/a\0.png", 18), std::nullopt},
        {"http://host/\xc3\xa9.png", std::nullopt},
        {"http://host/...", "..."},
        {"http://host/.hidden-1_A.jpg", ".hidden-1_A.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageUrl);
        EXPECT_EQ(pictureFileName(c.imageUrl), c.expected);
    }
}

// Unlike pictureFileName, this judges a name that is already cut out, so a slash refuses it
// instead of being cut away.
TEST(PictureFileName, APlainNameHasNoSlash) {
    EXPECT_TRUE(isPlainPictureName("icon.png"));
    EXPECT_FALSE(isPlainPictureName("img/icon.png"));
    EXPECT_FALSE(isPlainPictureName(".."));
}

TEST(WebLink, OnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        std::string link;
        bool accepted;
    };
    const Case cases[] = {
        {"http://example.org/game", true},
        {"https://example.org/game?id=3&lang=en#top", true},
        {"HTTPS://example.org", true},
        {"http://127.0.0.1:8080/x", true},
        {"javascript:alert(1)", false},
        {"JavaScript://example.org/%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"file://host/x", false},
        {"market://details?id=x", false},
        {"intent://x#Intent;end", false},
        {"/relative/path", false},
        {"relative.html", false},
        {"//example.org/x", false},
        {"http:/example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"http://?q", false},
        {"", false},
        {" http://example.org", false},
        {"http://example.org/a b", false},
        {"http://example.org/\n", false},
        {std::string("http://example.org/\0", 20), false},
        {"httpx://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(isWebLink(c.link), c.accepted);
    }
}

}  // namespace
}  // namespace promo
