// Promotion replies: the big-games list: link and picture pairs split at stars, tabs and line feeds.
#include "fuzz/promo_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::checkRecords(promo::parseBigGameList(fuzz::replyOf(data, size)));
    return 0;
}
