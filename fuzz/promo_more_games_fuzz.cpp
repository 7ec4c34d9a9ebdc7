// Promotion replies: the more-games list: an 8-byte header, then picture and link pairs.
#include "fuzz/promo_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::checkRecords(promo::parseMoreGameList(fuzz::replyOf(data, size)));
    return 0;
}
