#pragma once
#include "engine/di/Container.h"
#include "engine/di/Interfaces.h"
#include "engine/serial/UtcDateTime.h"
#include "game/saves/ISaveScheduler.h"
#include "game/saves/ISaveableOf.h"
#include "game/saves/ISaveablesRegistry.h"

namespace gb::saves {

// Base of the game's saveable services: registers itself with the saveables once the container
// initialises it, and asks for a save whenever the derived class says its state changed.
// A derived class lists di::IInitializable among its interfaces and calls this Inject from its own.
template <class T>
class SaveableComponent : public ISaveableOf<T>, public engine::di::IInitializable {
public:
    void Inject(engine::di::Injector& in) { in(saveScheduler_)(saveablesRegistry_); }

    // The order saveables would load in, were it used; registration order decides.
    virtual int LoadPriority() const { return 100; }

    void Initialize() override { saveablesRegistry_->Register(*this); }
    void PrepareInitial() override { this->Deserialize(PrepareInitialSave(), engine::serial::UtcDateTime::Now()); }
    void OnPostLoad(engine::serial::UtcDateTime::Duration, engine::serial::UtcDateTime) override {}

protected:
    // The block of a first start: a default T unless the saveable knows better.
    virtual T PrepareInitialSave() { return T{}; }
    void ScheduleSave() { saveScheduler_->ScheduleSave(); }

private:
    ISaveScheduler* saveScheduler_ = nullptr;
    ISaveablesRegistry* saveablesRegistry_ = nullptr;
};

}  // namespace gb::saves
