/*
 * Key names that depend on a number or a file name are built here into FormedKey objects that own
 * their text.
 */
#include "common/profile_keys.h"

#include <cstdio>

namespace common {

template <class T>
FormedKey<T> ProfileKeyPattern<T>::at(int number) const {
    // The longest int adds 11 characters to the pattern's few.
    char name[64];
    // For the pattern "lv%dsn" the number 7 gives "lv7sn".
    std::snprintf(name, sizeof name, format, number);
    return {name, defaultValue};
}

// The body of at() is visible only in this source, so each value type used with a pattern needs an
// instantiation here or the program does not link.
template struct ProfileKeyPattern<int>;
template struct ProfileKeyPattern<bool>;

namespace key {

FormedKey<int> starterPackBought(int pack) {
    return pack == 1 ? FormedKey<int>{std::string(kStarterPack1Bought.name), kStarterPack1Bought.defaultValue}
                     : kLaterStarterPackBought.at(pack);
}

FormedKey<int> newGameTouchTimes(std::string_view imageFileStem) {
    return {"newGameTouchTimes_" + std::string(imageFileStem), 0};
}

FormedKey<bool> promotedGameOpened(std::string_view imageFileName) {
    return {std::string(imageFileName), false};
}

}  // namespace key
}  // namespace common
