#include "table/store_dialogs.h"

#include "hud/gold_tips.h"
#include "hud/prop_tips.h"
#include "shop/shop_layer.h"

StoreDialogs addStoreDialogs(engine::Node* scene, ui::SceneWindows& windows, int order,
                             ui::OwnerScreen owner) {
    engine::RefPtr<GoldTips> goldTips = GoldTips::create();
    engine::RefPtr<PropTips> propTips = PropTips::create();
    // Both tips live in the scene as long as the store does.
    GoldTips* coins = goldTips.get();
    PropTips* packs = propTips.get();
    ShopLayer* shop = ShopLayer::addTo(scene, windows, order, owner,
                                       {.coinsGot =
                                            [coins](int amount) {
                                                if (coins) coins->show(amount, false);
                                            },
                                        .boostersGot =
                                            [packs](int pack) {
                                                if (packs) packs->show(pack);
                                            }});
    // Counted after the store's pages, so that a page under its tip still names the window.
    windows.attach(scene, goldTips, order);
    windows.attach(scene, propTips, order);
    return {shop, coins};
}
