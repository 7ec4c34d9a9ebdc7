#include "engine/core/event_dispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// Numbers the wanted nodes in the order they are drawn: a depth-first walk where each node's
// negative-z children come before the node itself and the rest after it.
class DrawOrder {
  public:
    DrawOrder(Node* root, const std::unordered_set<Node*>& wanted) : wanted_(wanted) {
        if (root && !wanted_.empty()) visit(root);
    }

    // Null when the node is not in the walked tree.
    const size_t* find(Node* node) const {
        auto it = order_.find(node);
        return it == order_.end() ? nullptr : &it->second;
    }

  private:
    void visit(Node* node) {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
        if (wanted_.contains(node)) order_[node] = next_;
        ++next_;
        for (; i < children.size(); ++i) visit(children[i]);
    }

    const std::unordered_set<Node*>& wanted_;
    std::unordered_map<Node*, size_t> order_;
    size_t next_ = 0;
};

bool hearsTouches(const Node& node) {
    return node.isRunning() && node.isVisibleInTree();
}

// While a dispatch runs (nested ones too), removals only mark the listener: the list is swept once
// the outermost dispatch is over, so that no callback pulls it from under the loop.
struct DispatchScope {
    explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    int& depth_;
};

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    node->hasEventListeners_ = true;
    // A listener removed during a dispatch is still in the list until the dispatch ends.
    if (std::ranges::find(listeners_, listener, &RefPtr<EventListener>::get) == listeners_.end()) {
        listeners_.emplace_back(listener);
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->node_) return;
    listener->node_ = nullptr;
    sweepRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    bool any = false;
    for (auto& listener : listeners_) {
        if (listener->node_ == node) {
            listener->node_ = nullptr;
            any = true;
        }
    }
    if (any) sweepRemoved();
}

size_t EventDispatcher::listenerCount() const {
    return std::ranges::count_if(listeners_, [](const auto& l) { return l->isRegistered(); });
}

void EventDispatcher::sweepRemoved() {
    if (dispatching_ > 0) return;
    // The iterator form: clang 14 cannot compile the subrange the ranges form returns.
    auto removed = std::stable_partition(listeners_.begin(), listeners_.end(),
                                         [](const RefPtr<EventListener>& l) { return l->isRegistered(); });
    // Released only after the list is whole again: a listener's callback may own the last reference
    // to a node, whose destructor calls back into this dispatcher.
    std::vector<RefPtr<EventListener>> dropped(std::make_move_iterator(removed),
                                               std::make_move_iterator(listeners_.end()));
    listeners_.erase(removed, listeners_.end());
}

template <class L>
std::vector<EventDispatcher::Receiver<L>> EventDispatcher::receiversFrontToBack(
    EventListener::Type type) const {
    Director* director = Director::peek();
    if (!director) return {};
    std::unordered_set<Node*> nodes;
    for (auto& listener : listeners_) {
        if (listener->node_ && listener->type_ == type) nodes.insert(listener->node_);
    }
    // Only nodes of the running scene's own tree: during a scene transition that tree is empty.
    DrawOrder order(director->getRunningScene(), nodes);

    struct Ranked {
        Receiver<L> receiver;
        float globalZ;
        size_t drawIndex;
    };
    std::vector<Ranked> ranked;
    for (auto& listener : listeners_) {
        if (!listener->node_ || listener->type_ != type) continue;
        const size_t* drawIndex = order.find(listener->node_);
        if (!drawIndex) continue;
        ranked.push_back({{RefPtr<L>(static_cast<L*>(listener.get())), RefPtr<Node>(listener->node_)},
                          listener->node_->getGlobalZOrder(),
                          *drawIndex});
    }
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
        return a.drawIndex > b.drawIndex;
    });
    std::vector<Receiver<L>> receivers;
    receivers.reserve(ranked.size());
    for (auto& r : ranked) receivers.push_back(std::move(r.receiver));
    return receivers;
}

bool EventDispatcher::dispatchTouch(TouchPhase phase, const Touch& touch) {
    if (observer_) observer_->touched(phase, touch);
    bool heard;
    {
        DispatchScope scope(dispatching_);
        heard = phase == TouchPhase::Began ? dispatchTouchBegan(touch) : dispatchToClaimers(phase, touch);
    }
    sweepRemoved();
    return heard;
}

bool EventDispatcher::dispatchTouchBegan(const Touch& touch) {
    TouchClaimers claimers;
    for (auto& receiver : receiversFrontToBack<EventListenerTouchOneByOne>(EventListener::Type::Touch)) {
        auto& listener = *receiver.listener;
        if (!listener.isRegistered() || !hearsTouches(*receiver.node) || !listener.onTouchBegan) continue;
        auto began = listener.onTouchBegan;  // the callback may replace itself
        if (!began(touch)) continue;
        claimers.push_back(receiver.listener);
        if (listener.isSwallowTouches()) break;
    }
    bool claimed = !claimers.empty();
    // A began for an id still held (its end got lost) starts that id afresh.
    if (claimed) {
        claims_[touch.getId()] = std::move(claimers);
    } else {
        claims_.erase(touch.getId());
    }
    return claimed;
}

bool EventDispatcher::dispatchToClaimers(TouchPhase phase, const Touch& touch) {
    auto it = claims_.find(touch.getId());
    if (it == claims_.end()) return false;
    TouchReceivers receivers;
    for (auto& listener : it->second) {
        if (listener->isRegistered()) receivers.push_back({listener, RefPtr<Node>(listener->node_)});
    }
    if (phase != TouchPhase::Moved) claims_.erase(it);

    bool heard = false;
    for (auto& receiver : receivers) {
        auto& listener = *receiver.listener;
        if (!listener.isRegistered()) continue;
        heard = true;
        auto callback = phase == TouchPhase::Moved   ? listener.onTouchMoved
                        : phase == TouchPhase::Ended ? listener.onTouchEnded
                                                     : listener.onTouchCancelled;
        if (callback) callback(touch);
    }
    return heard;
}

template <class L, class Admit, class Hear>
bool EventDispatcher::dispatchToAll(EventListener::Type type, Admit admits, Hear hear) {
    bool heard = false;
    {
        DispatchScope scope(dispatching_);
        for (auto& receiver : receiversFrontToBack<L>(type)) {
            L& listener = *receiver.listener;
            if (!listener.isRegistered() || !admits(*receiver.node)) continue;
            heard = hear(listener) || heard;
        }
    }
    sweepRemoved();
    return heard;
}

bool EventDispatcher::dispatchBackKey() {
    if (observer_) observer_->backPressed();
    return dispatchToAll<EventListenerBackKey>(
        EventListener::Type::BackKey, [](const Node& node) { return node.isRunning(); },
        [](EventListenerBackKey& listener) {
            if (!listener.onBackPressed) return false;
            auto pressed = listener.onBackPressed;  // the callback may replace itself
            pressed();
            return true;
        });
}

bool EventDispatcher::dispatchKey(KeyCode key) {
    if (observer_) observer_->keyPressed(key);
    return dispatchToAll<EventListenerKeyboard>(
        EventListener::Type::Keyboard, [](const Node& node) { return node.isRunning(); },
        [key](EventListenerKeyboard& listener) {
            if (!listener.onKeyPressed) return false;
            auto pressed = listener.onKeyPressed;
            pressed(key);
            return true;
        });
}

// A hidden view is not scrolled, as it is not touched.
bool EventDispatcher::dispatchMouseScroll(float dy) {
    if (observer_) observer_->scrolled(dy);
    return dispatchToAll<EventListenerMouse>(EventListener::Type::Mouse, hearsTouches,
                                             [dy](EventListenerMouse& listener) {
                                                 if (!listener.onMouseScroll) return false;
                                                 auto scrolled = listener.onMouseScroll;
                                                 scrolled(dy);
                                                 return true;
                                             });
}

}  // namespace engine
