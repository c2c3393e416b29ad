#pragma once

#include <string>

// Receives a cloud value the host delivers after getData. A delegate takes itself off
// FirebaseUtils when it is destroyed, so a late value never reaches freed memory.
class FirebaseUtilDelegate {
public:
    virtual ~FirebaseUtilDelegate();
    virtual void getDataRequestSuccess(std::string key, std::string value) = 0;
};

// The host's cloud key-value store and analytics, fire-and-forget. Main thread only.
class FirebaseUtils {
public:
    static FirebaseUtils* getInstance();

    void setData(std::string key, std::string value);
    void removeData(std::string key);
    // Remembers the delegate (also when the host lacks the method); the value comes later.
    void getData(std::string key, FirebaseUtilDelegate* delegate);
    void setAnalyticsProperties(std::string name, std::string value);
    void setAnalyticsEvent(std::string event, std::string itemId, std::string itemName);
    // Hands a delivered value to the registered delegate, which stays registered.
    void setDataRequestSuccess(std::string key, std::string value);

    FirebaseUtilDelegate* delegate() const { return delegate_; }
    // Clears the registration when it is this delegate.
    void forgetDelegate(const FirebaseUtilDelegate* delegate);

private:
    FirebaseUtils() = default;
    FirebaseUtilDelegate* delegate_ = nullptr;
};
