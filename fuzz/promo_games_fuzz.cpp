// Promotion replies: the games list: star-separated groups of five fields.
#include "fuzz/promo_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::checkRecords(promo::parseGameList(fuzz::replyOf(data, size)));
    return 0;
}
