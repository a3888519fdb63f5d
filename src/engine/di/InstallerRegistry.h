#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Installer.h"

namespace gb::engine::di {

// The installers scene data may name, by name; nothing else can be created from data.
class InstallerRegistry {
public:
    using Factory = std::function<std::unique_ptr<Installer>()>;
    static void Register(const std::string& name, Factory factory);
    static std::unique_ptr<Installer> Create(std::string_view name);
};

}  // namespace gb::engine::di
