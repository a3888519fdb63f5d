/*
 * Writes a character's name into a UI text and keeps that text over an anchor point in the world.
 * Start fills in the name and subscribes to the car's death, which hides the anchor. LateUpdate
 * turns the anchor to match the camera, projects its position to the screen and moves the text
 * there.
 */
#include "game/cars/CharacterNameLabel.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"

namespace gb::cars {

void CharacterNameLabel::Start() {
    characterView_ = gameObject().GetComponentInParent<CharacterView>();
    auto* view = characterView_.get();
    if (!view) return;
    if (auto* text = nameText.get(); text && view->Character()) text->SetText(view->Character()->Name());
    entity_ = &view->Entity();
    // The callback gets its own Ref to the anchor, so it does not depend on the label still
    // existing.
    engine::scene::Ref<engine::scene::GameObject> shown = anchor;
    deathToken_ = view->Entity().OnDeath().Subscribe([shown](const combat::Hit&) {
        if (auto* object = shown.get()) object->SetActive(false);
    });
    // For a car that died before this subscription the event has already passed, so the anchor is
    // hidden here.
    if (view->IsDead()) {
        if (auto* object = anchor.get()) object->SetActive(false);
    }
}

engine::render::Camera* CharacterNameLabel::MainCamera() {
    // Looked for again only when the one found is gone: a search walks the whole scene.
    auto* camera = mainCamera_.get();
    // A disabled camera counts as gone too, so the label moves over to whichever camera is main
    // now.
    if (!camera || !camera->isActiveAndEnabled())
        mainCamera_ = camera = engine::render::Camera::Main(gameObject().world());
    return camera;
}

void CharacterNameLabel::LateUpdate() {
    auto* point = anchor.get();
    auto* camera = MainCamera();
    if (!point || !camera) return;
    // Copying the camera's rotation keeps the anchor parallel to the view instead of pointing it
    // at the camera's position.
    point->transform().SetRotation(camera->transform().rotation());
    auto* text = nameText.get();
    if (!text) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(point->transform().position());
    // Behind the camera the projection mirrors; there is nothing to show then.
    text->SetEnabled(screen.z > 0);
    auto* canvas = engine::ui::UiLayout::RootCanvas(text->gameObject());
    auto* rect = text->gameObject().GetCachedComponent<engine::ui::RectTransform>();
    if (!canvas || !rect) return;
    // Pins both anchors to the parent's (0, 0) corner, so the position below is an offset from
    // that corner.
    rect->anchorMin = rect->anchorMax = glm::vec2(0);
    // Screen pixels become canvas units: at a scale factor of 2, pixel (800, 600) is placed at
    // (400, 300).
    rect->anchoredPosition = glm::vec2(screen) / canvas->ScaleFactor();
}

void CharacterNameLabel::OnDestroy() {
    // The entity may be destroyed before the label, so it is looked up through the Ref before
    // unsubscribing.
    if (auto* entity = entity_.get(); entity && deathToken_) entity->OnDeath().Unsubscribe(deathToken_);
    deathToken_ = 0;
}

}  // namespace gb::cars
