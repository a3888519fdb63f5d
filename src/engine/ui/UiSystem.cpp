/*
 * Turns raw pointer events into calls on UI handlers. Canvases are kept in a list, which is
 * filtered to the enabled roots and sorted for drawing; Raycast walks that order backwards, so
 * what is drawn last is hit first. OnPointer raycasts on Down, remembers the press and click
 * handlers at or above the hit object, and on Up settles the press with them. Hit tests share two
 * scratch vectors, so a graphic's HitsLocal must not start another raycast.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerPressHandler.h"
#include "engine/ui/UiLayout.h"

namespace gb::engine::ui {
namespace {

// A component that is not a Behaviour has no enabled state to check here, so it counts as
// listening.
bool Listening(const scene::Component& component) {
    auto* behaviour = dynamic_cast<const scene::Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

// The nearest component at or above `object` that handles H.
template <class H>
scene::Component* FindHandler(scene::GameObject* object) {
    // Climbing the parents lets a press on a button's label reach the button. A null object skips
    // the loop, so callers can pass the object of a missed raycast.
    for (scene::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (auto& component : t->gameObject().components())
            if (!component->IsDestroyed() && dynamic_cast<H*>(component.get()) && Listening(*component))
                return component.get();
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(app::Engine& engine) : engine_(engine) {
    listenerId_ = engine_.pointer().AddListener([this](const input::PointerEvent& event) { OnPointer(event); });
}

UiSystem::~UiSystem() {
    engine_.pointer().RemoveListener(listenerId_);
}

UiSystem& UiSystem::Of(app::Engine& engine) {
    if (auto* system = engine.FindService<UiSystem>()) return *system;
    return engine.SetService(std::make_unique<UiSystem>(engine));
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first place, which decides ties in sortingOrder.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    Canvases(out);
    return out;
}

void UiSystem::Canvases(std::vector<Canvas*>& out) const {
    // With orders 0, 5, 0 the third canvas swaps past the second and stops at the first, since
    // equal orders never swap: first, third, second.
    out.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->isActiveAndEnabled() && UiLayout::RootCanvas(canvas->gameObject()) == canvas) out.push_back(canvas);
    // Insertion sort: stable like std::stable_sort, without its buffer, and a handful of canvases.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
}

UiSystem::Hit UiSystem::Raycast(glm::vec2 screenPoint) const {
    Canvases(hitCanvases_);
    for (auto c = hitCanvases_.rbegin(); c != hitCanvases_.rend(); ++c) {
        UiLayout::Collect(**c, hitNodes_);
        for (auto n = hitNodes_.rbegin(); n != hitNodes_.rend(); ++n) {
            if (!n->blocksRaycasts) continue;
            // Kept for HitsLocal below. It is measured from the pivot: a 200 x 100 element with
            // pivot 0.5 spans -100 to 100 and -50 to 50.
            auto local = n->placement.ScreenToLocal(screenPoint);
            if (!local || !n->placement.Contains(screenPoint)) continue;
            for (const auto& component : n->object->components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && !component->IsDestroyed() && graphic->raycastTarget && graphic->isActiveAndEnabled() &&
                    graphic->HitsLocal(*local, n->placement.size, n->placement.pivot))
                    return {n->object, graphic, *c};
            }
        }
    }
    return {};
}

void UiSystem::OnPointer(const input::PointerEvent& event) {
    PointerEventData data{event.position, pressPosition_, nullptr};
    if (event.type == input::PointerEvent::Type::Down) {
        Hit hit = Raycast(event.position);
        pressPosition_ = event.position;
        pressStartedOverUi_ = static_cast<bool>(hit);
        data.pressPosition = event.position;
        data.hit = hit.object;
        pressHandler_ = FindHandler<IPointerPressHandler>(hit.object);
        clickHandler_ = FindHandler<IPointerClickHandler>(hit.object);
        if (auto* handler = pressHandler_.get())
            core::Log::Guarded([&] { dynamic_cast<IPointerPressHandler&>(*handler).OnPointerDown(data); });
    } else if (event.type == input::PointerEvent::Type::Up) {
        Hit hit = Raycast(event.position);
        data.hit = hit.object;
        // The handler that got the press also gets the release, wherever the pointer is by now.
        if (auto* handler = pressHandler_.get())
            core::Log::Guarded([&] { dynamic_cast<IPointerPressHandler&>(*handler).OnPointerUp(data); });
        auto* pressed = clickHandler_.get();
        // Press on a button's label and release on its icon is a click, as both lead up to the
        // same handler; sliding onto another button is not.
        if (pressed && pressed == FindHandler<IPointerClickHandler>(hit.object))
            core::Log::Guarded([&] { dynamic_cast<IPointerClickHandler&>(*pressed).OnPointerClick(data); });
        // Otherwise an Up with no Down before it would reach the old handlers again.
        pressHandler_.Reset();
        clickHandler_.Reset();
    }
}

}  // namespace gb::engine::ui
