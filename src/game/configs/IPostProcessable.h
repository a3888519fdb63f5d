#pragma once

namespace gb::configs {

// A settings object that derives state from its properties once all of them are filled.
class IPostProcessable {
public:
    virtual ~IPostProcessable() = default;
    virtual void PostProcess() = 0;
};

}  // namespace gb::configs
