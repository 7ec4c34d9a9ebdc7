// Promotion replies: the ad configuration list, and its values applied over the built-in ones.
#include "fuzz/promo_reply.h"
#include "promo/ad_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<promo::FeedList> list = promo::parseAdConfigList(fuzz::replyOf(data, size));
    fuzz::checkRecords(list);
    if (list) promo::applyAdConfigList(*list);
    return 0;
}
