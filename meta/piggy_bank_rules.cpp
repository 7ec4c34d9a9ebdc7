#include "meta/piggy_bank_rules.h"

#include "goods/good.h"

namespace piggy {
namespace {

constexpr int kGatherRow = 100;  // "Gather at least 300 gold ..."
constexpr int kBuyNowRow = 101;  // "You can now buy your piggy bank ..."

}  // namespace

BankLook bankLook(int coins, bool introduced, bool onTable) {
    BankLook look;
    look.buyable = coins >= goods::kPiggyBankBuyableFrom;
    look.full = coins >= goods::kPiggyBankCapacity;
    look.introduction = !introduced;
    // Only over the table does a bank worth buying invite the purchase in words.
    look.explanationRow = onTable && look.buyable && !look.full ? kBuyNowRow : kGatherRow;
    return look;
}

ButtonLook buttonLook(int coins) {
    if (coins >= goods::kPiggyBankCapacity) return {true, {35.91f, 152.22f}, {87.39f, 150.63f}};
    return {false, {104.91f, 152.22f}, {54.39f, 150.63f}};
}

bool buttonShown(bool levelPassed, bool offered) {
    return levelPassed || offered;
}

}  // namespace piggy
