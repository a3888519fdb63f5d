/*
 * Declares a listener whose logging switches are off by default and exposed by name through
 * Reflect. The two move switches only add detail: logPointerMove needs logPointer on as well, and
 * logDragMove needs logDrag.
 */
#pragma once
#include "engine/scene/Behaviour.h"
#include "game/input/IInputProvider.h"

namespace gb::input {

// Logs the input events its switches select; a debugging aid placed in a scene.
class InputLogger : public engine::scene::Behaviour {
public:
    bool logTap = false;
    bool logPointer = false;
    bool logPointerMove = false;
    bool logDrag = false;
    bool logDragMove = false;

    template <class V>
    static void Reflect(V& v) {
        v("logTap", &InputLogger::logTap);
        v("logPointer", &InputLogger::logPointer);
        v("logPointerMove", &InputLogger::logPointerMove);
        v("logDrag", &InputLogger::logDrag);
        v("logDragMove", &InputLogger::logDragMove);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    IInputProvider* inputProvider_ = nullptr;
    // One undo step per subscription made in Start; each closure carries its own event and token,
    // so events of different types share the list.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace gb::input
