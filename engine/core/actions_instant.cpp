/*
 * Each action here has its whole effect in a single update and ignores the progress value, acting
 * on target_ or calling a stored function.
 */
#include "engine/core/actions_instant.h"

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

void Show::update(float /*t*/) {
    target_->setVisible(true);
}

void Hide::update(float /*t*/) {
    target_->setVisible(false);
}

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return makeRef<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    // Calling an empty std::function throws, so it is refused here and update needs no check.
    if (!function) {
        log("CallFunc: no function to call");
        return false;
    }
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float /*t*/) {
    function_();
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float /*t*/) {
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
