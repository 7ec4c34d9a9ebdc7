/*
 * Fills a number into the printf formats of goods/keys.h to make the numbered keys; 48 characters
 * hold either one with any int.
 */
#include "goods/keys.h"

#include <cstdio>

namespace goods::keys {
namespace {

std::string formatted(const char* format, int number) {
    char name[48];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

}  // namespace

std::string preLevelBooster(int k) {
    return formatted(kPreLevelBoosterFormat, k);
}

std::string pendingPurchaseSlot(int slot) {
    return formatted(kPendingPurchaseSlotFormat, slot);
}

}  // namespace goods::keys
