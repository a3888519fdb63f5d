#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "game/saves/SaveComponentTypes.h"
#include "game/saves/SaveableComponent.h"

namespace gb::saves::test {

// What the test saveables went through, in order, across all of them.
struct EventLog {
    std::vector<std::string> events;
};

struct ProgressSave : ISaveComponent {
    static constexpr std::string_view SaveComponentName = "Progress";
    std::int32_t level = 1;
    std::string name = "rookie";
    std::vector<std::int32_t> scores;

    template <class V>
    static void Reflect(V& v) {
        v("level", &ProgressSave::level);
        v("name", &ProgressSave::name);
        v("scores", &ProgressSave::scores);
    }
};

struct OptionsSave : ISaveComponent {
    static constexpr std::string_view SaveComponentName = "Options";
    bool music = true;
    double volume = 0.5;

    template <class V>
    static void Reflect(V& v) {
        v("music", &OptionsSave::music);
        v("volume", &OptionsSave::volume);
    }
};

inline ProgressSave Progress(std::int32_t level, std::string name, std::vector<std::int32_t> scores = {}) {
    ProgressSave save;
    save.level = level;
    save.name = std::move(name);
    save.scores = std::move(scores);
    return save;
}

inline void RegisterTestBlocks() {
    SaveComponentTypes::Register<ProgressSave>();
    SaveComponentTypes::Register<OptionsSave>();
}

// A saveable holding one block of T; records what happens to it under its name.
template <class T>
class Keeper : public SaveableComponent<T> {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in) {
        SaveableComponent<T>::Inject(in);
        in(log_);
    }

    // Changes the state and asks for a save, as a game service does.
    void Change(const T& state) {
        state_ = state;
        this->ScheduleSave();
    }
    const T& State() const { return state_; }
    mutable int serializeCount = 0;
    // The next Deserialize raises, as a block that cannot be applied does; a later one succeeds.
    bool failToLoad = false;

    T Serialize() const override {
        ++serializeCount;
        return state_;
    }
    void Deserialize(const T& save, engine::serial::UtcDateTime) override {
        if (failToLoad) {
            failToLoad = false;
            throw InvalidOperationError(std::string(T::SaveComponentName) + " cannot be applied");
        }
        state_ = save;
        log_->events.push_back("load " + std::string(T::SaveComponentName));
    }
    void OnPostLoad(engine::serial::UtcDateTime::Duration, engine::serial::UtcDateTime) override {
        log_->events.push_back("post-load " + std::string(T::SaveComponentName));
    }

protected:
    T PrepareInitialSave() override {
        log_->events.push_back("initial " + std::string(T::SaveComponentName));
        return T{};
    }

private:
    EventLog* log_ = nullptr;
    T state_;
};

using ProgressKeeper = Keeper<ProgressSave>;
using OptionsKeeper = Keeper<OptionsSave>;

}  // namespace gb::saves::test
