/*
 * Covers how the profile folder is chosen and what opening it sets up. The choice is tested as a
 * table of option and environment values, opening against a temporary folder. Both change
 * process-wide state (environment variables, the writable path and the current SettingsStore), so
 * helper objects and the fixture undo it after each test.
 */
#include "engine/services/profile_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/file_utils.h"
#include "engine/services/settings_store.h"
#include "tests/engine/services/temp_dir.h"

namespace engine {
namespace {

// Puts an environment variable back as it was when the test began.
class SavedVariable {
  public:
    explicit SavedVariable(const char* name) : name_(name) {
        // An unset variable leaves saved_ without a value and is unset again later; one set to an
        // empty string is restored as empty.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~SavedVariable() { set(saved_); }
    void set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive this object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ChooseProfileDirTest, OptionThenDataHomeThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> option, dataHome, home;
        std::string expected;
    };
    const Case cases[] = {
        {"option wins", "/p/profile", "/x/data", "/home/p", "/p/profile"},
        {"data home", std::nullopt, "/x/data", "/home/p", "/x/data/pyramid-solitaire"},
        {"relative data home is ignored", std::nullopt, "data", "/home/p",
         "/home/p/.local/share/pyramid-solitaire"},
        {"empty data home is ignored", std::nullopt, "", "/home/p", "/home/p/.local/share/pyramid-solitaire"},
        {"home only", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/pyramid-solitaire"},
        {"nothing known", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    // Declared outside the loop, so the real values return once after all cases, even if a check
    // throws.
    SavedVariable dataHome("XDG_DATA_HOME"), home("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are set or unset for each case, so nothing carries over from the row
        // before.
        dataHome.set(c.dataHome);
        home.set(c.home);
        EXPECT_EQ(chooseProfileDir(c.option), c.expected);
    }
}

class OpenProfileDirTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // TearDown runs before temp_ is destroyed, so the store is no longer the current one when
        // its folder is deleted.
        SettingsStore::setInstance(nullptr);
        FileUtils::getInstance()->setWritablePath(savedWritablePath_);
    }

    testing::TempDir temp_;
    std::string savedWritablePath_ = FileUtils::getInstance()->getWritablePath();
};

TEST_F(OpenProfileDirTest, MakesTheFolderTheWritablePathAndTheStoreTheGameStore) {
    // Neither "new" nor "new/profile" exists yet, so opening has to create the parent folders as
    // well.
    const std::string dir = temp_.file("new/profile");
    ASSERT_TRUE(openProfileDir(dir));

    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), dir + "/files/");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/files"));
    ASSERT_NE(SettingsStore::getInstance(), nullptr);
    EXPECT_TRUE(SettingsStore::getInstance()->setInt("gold", 12));
    EXPECT_TRUE(std::filesystem::exists(dir + "/settings.sqlite"));
}

TEST_F(OpenProfileDirTest, FailsWhereNoDirectoryCanBeMade) {
    // The temporary stream closes at the end of the statement, leaving a plain file where the next
    // path needs a folder.
    std::ofstream(temp_.file("plain")) << "a file, not a folder";
    EXPECT_FALSE(openProfileDir(temp_.file("plain/profile")));
    EXPECT_FALSE(openProfileDir(""));
    EXPECT_EQ(SettingsStore::getInstance(), nullptr);
}

}  // namespace
}  // namespace engine
