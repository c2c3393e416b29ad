#pragma once

#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

class FreakoutItem;

// A screen that receives native ads. The ad client keeps only a weak reference to it (see
// `weakReference`), so a receiver that has gone is never called.
class FreakoutDelegate {
public:
    FreakoutDelegate() = default;
    // A copy is another receiver with its own lifetime.
    FreakoutDelegate(const FreakoutDelegate&) {}
    FreakoutDelegate& operator=(const FreakoutDelegate&) { return *this; }
    virtual ~FreakoutDelegate() = default;

    // The ads obtained so far, on the main thread. The client keeps its references; retain an item
    // to keep it beyond this call.
    virtual void adsRequestSuccess(std::vector<FreakoutItem*> /*items*/) {}
    // An ad picture, or null when none could be fetched.
    virtual void adsOnImageLoaded(engine::Texture2D* /*texture*/) {}

    // Expires when this receiver is destroyed.
    std::weak_ptr<FreakoutDelegate*> weakReference() const { return self_; }

private:
    std::shared_ptr<FreakoutDelegate*> self_ = std::make_shared<FreakoutDelegate*>(this);
};
