#include "shop/shop_layer.h"

#include "common/profile.h"
#include "engine/core/notification_center.h"

void ShopLayer::getgold(int coins) {
    common::setDefaultInt(common::key::kGold, common::getDefaultInt(common::key::kGold) + coins);
    engine::NotificationCenter::getInstance()->postNotification("easeshowmoney");
}

bool ShopLayer::paygold(int coins) {
    const int gold = common::getDefaultInt(common::key::kGold);
    if (gold < coins) {
        engine::NotificationCenter::getInstance()->postNotification("showGoldShop");
        return false;
    }
    common::setDefaultInt(common::key::kGold, gold - coins);
    engine::NotificationCenter::getInstance()->postNotification("showmoney");
    return true;
}
