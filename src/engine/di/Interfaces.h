#pragma once

namespace gb::engine::di {

// A class lists the contracts it is bound to by BindInterfacesTo:
//     using Interfaces = di::Interfaces<ILevelProvider, di::IInitializable>;
template <class... T>
struct Interfaces {};

// Lifecycle contracts, called in binding order by the container that owns the binding.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace gb::engine::di
