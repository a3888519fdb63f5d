#pragma once

namespace gb::engine::path {

// Lets scenes and templates name the path components: PathCreator.
void RegisterPathComponents();

}  // namespace gb::engine::path
