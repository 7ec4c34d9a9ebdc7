#pragma once
// Touches, the back key, the other keys and the mouse wheel, delivered to listeners attached to nodes
// of the running scene, front to back: higher global depth first, then, at equal depth, the node drawn
// later first. Listeners may be added or removed and nodes destroyed from inside a callback: a removed
// listener is not called afterwards, an added one takes part from the next event on.

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/touch.h"

namespace engine {

class EventDispatcher;
class Node;

class EventListener : public Ref {
  public:
    enum class Type { Touch, BackKey, Keyboard, Mouse };

    Type getType() const { return type_; }
    // The node the listener is attached to, null once removed (or before it is added).
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

  protected:
    explicit EventListener(Type type) : type_(type) {}

  private:
    friend class EventDispatcher;
    Type type_;
    Node* node_ = nullptr;
};

// A listener that follows each touch it claimed in "began" through its moves to its end.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static RefPtr<EventListenerTouchOneByOne> create() { return makeRef<EventListenerTouchOneByOne>(); }
    EventListenerTouchOneByOne() : EventListener(Type::Touch) {}
    bool init() { return true; }

    // Returns true to claim the touch: only claimed touches bring moved, ended and cancelled.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    // A swallowing listener that claims a touch keeps it from every listener behind it.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

  private:
    bool swallow_ = false;
};

// The Android back key (Escape or Backspace on the desktop). Every listener gets it; none can
// swallow it.
class EventListenerBackKey : public EventListener {
  public:
    static RefPtr<EventListenerBackKey> create() { return makeRef<EventListenerBackKey>(); }
    EventListenerBackKey() : EventListener(Type::BackKey) {}
    bool init() { return true; }

    std::function<void()> onBackPressed;
};

// The keys a desktop player uses beyond the back key: arrows to move about, Enter to confirm and the
// function keys for developer tools.
enum class KeyCode { Left, Right, Up, Down, Enter, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

// Every listener of a running node gets the key, as with the back key; none can swallow it.
class EventListenerKeyboard : public EventListener {
  public:
    static RefPtr<EventListenerKeyboard> create() { return makeRef<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyPressed;
};

// The mouse wheel: `dy` is positive when the wheel turns away from the player (up), negative towards
// them, in notches (a touchpad gives fractions). Every listener of a running, visible node gets it.
class EventListenerMouse : public EventListener {
  public:
    static RefPtr<EventListenerMouse> create() { return makeRef<EventListenerMouse>(); }
    EventListenerMouse() : EventListener(Type::Mouse) {}
    bool init() { return true; }

    std::function<void(float dy)> onMouseScroll;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Hears every touch, key and wheel turn as it comes in, before any listener, whoever claims it (a
// session recorder). It takes no part in the dispatch.
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void touched(TouchPhase phase, const Touch& touch) = 0;
    virtual void backPressed() = 0;
    virtual void keyPressed(KeyCode key) = 0;
    virtual void scrolled(float dy) = 0;
};

class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener hears events while its node is running (touches: and visible in the tree). A
    // listener is attached to one node at a time; adding it again is ignored.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    size_t listenerCount() const;

    // Began: whether a listener claimed the touch. Later phases: whether a claiming listener heard it.
    bool dispatchTouch(TouchPhase phase, const Touch& touch);
    // Whether any listener heard the key.
    bool dispatchBackKey();
    bool dispatchKey(KeyCode key);
    // Whether any listener heard the wheel.
    bool dispatchMouseScroll(float dy);

    // One observer at a time; null removes it. The observer must outlive its installation.
    void setInputObserver(InputObserver* observer) { observer_ = observer; }

  private:
    template <class L>
    struct Receiver {
        RefPtr<L> listener;
        RefPtr<Node> node;  // kept alive while its callback runs, even if the callback removes it
    };
    using TouchReceivers = std::vector<Receiver<EventListenerTouchOneByOne>>;
    using TouchClaimers = std::vector<RefPtr<EventListenerTouchOneByOne>>;

    template <class L>
    std::vector<Receiver<L>> receiversFrontToBack(EventListener::Type type) const;
    bool dispatchTouchBegan(const Touch& touch);
    bool dispatchToClaimers(TouchPhase phase, const Touch& touch);
    // Calls `hear` on every listener of the type whose node `hears` admits, front first.
    template <class L, class Admit, class Hear>
    bool dispatchToAll(EventListener::Type type, Admit admits, Hear hear);
    void sweepRemoved();

    std::vector<RefPtr<EventListener>> listeners_;
    // Per touch id, the listeners that claimed it at "began", front first.
    std::unordered_map<int, TouchClaimers> claims_;
    int dispatching_ = 0;
    InputObserver* observer_ = nullptr;
};

}  // namespace engine
