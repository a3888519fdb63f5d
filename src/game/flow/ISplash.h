/*
 * Lets commands drive the splash without knowing its view; whether onComplete ever runs depends on
 * that view.
 */
#pragma once
#include <functional>

namespace gb::flow {

class ISplash {
public:
    virtual ~ISplash() = default;
    virtual void Init() = 0;
    virtual void Show(std::function<void()> onComplete, float duration) = 0;
    virtual void Remove(std::function<void()> onComplete, float duration) = 0;
};

}  // namespace gb::flow
