#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace gb::engine::scene {

// A template (prefab): an object tree in JSON with bases and nested templates already
// expanded, ready to be instantiated any number of times.
//   { "name": "Car", "active": true, "layer": 3,
//     "transform": { "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1] },
//     "components": [ { "type": "CarView", "body": "Model/Body#MeshRenderer" } ],
//     "children": [ { "name": "Model" }, { "template": "Prefabs/Wheel", "name": "FrontWheel" } ] }
// A template may start from a base ("base": "Prefabs/Cars/CarBase"): children merge by
// name, components by type, fields by name, and "overrides" sets single fields by path
// ("Model/Body#MeshRenderer.color": [1,0,0,1]).
struct Template {
    std::string path;
    nlohmann::json root;
};

}  // namespace gb::engine::scene
