#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/di/Args.h"
#include "game/core/ICommand.h"

namespace gb::engine::di {
class Container;
}

namespace gb::core {

// A command class in a command list: its name and how the container makes one.
struct CommandType {
    std::string name;
    std::function<std::shared_ptr<ICommand>(engine::di::Container&, engine::di::Args&)> create;
};

template <class T>
CommandType CommandTypeOf();

}  // namespace gb::core
